// VdropRegul: a regulation file opened for viewing and closed again, and
// Save As (the text report or the regulation file).

#include "wendrift/regulation/windows/vdropregulwindow.h"

#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "shared/ui/prompt.h"
#include "wendrift/registry/program.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace wendrift {

using vdrop::Mode;

void VdropRegul::OpenKavro_Click()
{
    // The caption of the command doubles as the state: "Close" means a file is on show. Rewording
    // it in openFile or closeFile without changing this test would break the switch.
    if (OpenKavro->text() == QLatin1String("Close"))
        closeFile();
    else
        openFile();
}

void VdropRegul::setBoxes(const vdrop::LoadedValues &values, bool locked)
{
    for (int box : vdrop::InputBoxes) {
        // Setting a text runs cableCountRule through textChanged. The count box comes first in
        // InputBoxes, so the right number of code boxes is visible before the codes arrive.
        Text1[box]->setText(values[box]);
        Text1[box]->setReadOnly(locked);
    }
}

void VdropRegul::openFile()
{
    // Set early because modeClicked looks at it: while it is true, a change of mode leaves the
    // grid's texts alone. Each way out without a file sets it back.
    FileShown = true;
    suite::prompt::FileRequest request;
    request.filter = QStringLiteral("Regulation Drop Files only (*.erd)|*.erd");
    request.folder = suite::folders::resultsFolder();
    const std::optional<QString> path = suite::prompt::openFile(this, request);
    if (!path || path->isEmpty()) {
        FileShown = false;
        return;
    }
    RegulationState &s = regulationState();
    vdrop::RegulationRead read;
    try {
        read = vdrop::readRegulationFile(suite::readWholeFile(*path));
    } catch (const suite::RuntimeError &) {
        read.outcome = vdrop::RegulationRead::Outcome::LoadError;
    }
    // Kept in the shared state because closeFile fills the boxes from it again. Even a file that
    // is refused replaces the values held here.
    s.Loaded = read.loaded;
    // Nothing in the window changes before the file has passed its checks.
    if (read.outcome != vdrop::RegulationRead::Outcome::Read) {
        FileShown = false;
        if (read.outcome == vdrop::RegulationRead::Outcome::NotKavro)
            suite::prompt::message(this, QString::fromLatin1(vdrop::NotARegulationFile),
                                   suite::prompt::Icon::Critical);
        else
            suite::prompt::message(this, QString::fromLatin1(vdrop::LoadErrorText));
        return;
    }
    Label2->setText(QStringLiteral("File opened: ") + QDir::toNativeSeparators(*path));
    Label2->setToolTip(Label2->text());  // a long name does not fit the label
    if (s.Loaded[14] == vdrop::modeLabel(Mode::SendingEnd)) {
        Option3->setEnabled(false);
        // Called directly to set the captions and colours of the file's mode; the grid is not
        // cleared, since FileShown is already true.
        Option1_Click();
    }
    if (s.Loaded[14] == vdrop::modeLabel(Mode::ReceivingEnd)) {
        Option1->setEnabled(false);
        Option3_Click();
    }
    // The header and column widths are set for the file's own count before its text goes in. A
    // count of 2 gives two output columns and a combined one.
    setResultHeader(int(suite::roundHalfEven(suite::numericValue(s.Loaded[0]).value_or(1))));
    // The saved text covers the grid from its first cell to its last, so the same range has to be
    // selected before it is put back.
    SelectWholeGrid();
    MSFlexGrid1->setClip(read.gridText);
    setBoxes(s.Loaded, true);
    popvdr->run(suite::GridCommand::ClearSelection);
    // Execute stays off while the file is on show, so a new solve cannot replace the results being
    // viewed.
    CheckVDR_Input->setEnabled(false);
    OpenKavro->setText(QStringLiteral("Close"));
}

void VdropRegul::closeFile()
{
    OpenKavro->setText(QStringLiteral("Open Kavro"));
    CheckVDR_Input->setEnabled(true);
    Option3->setEnabled(true);
    Option1->setEnabled(true);
    // Must come before the mode handler below, which clears the file's results from the grid only
    // when no file is on show.
    FileShown = false;
    Label2->clear();
    Label2->setToolTip(QString());
    // The receiving-end mode comes back selected as well as captioned, so
    // that the next Execute solves the mode the window shows.
    Option3->setChecked(true);
    // Checking a radio button from code emits no clicked signal, so the handler is called here to
    // restore captions and colours and to empty the grid.
    Option3_Click();
    // The boxes keep the inputs of the closed file, now open to editing, so the case can be
    // changed and solved again.
    setBoxes(regulationState().Loaded, false);
}

void VdropRegul::SaveAs_Click()
{
    const vdrop::RegulationBoxes boxes = savedBoxTexts();
    // Cell (1, 1) holds the description of the first result, so it is empty until a solve has been
    // printed or a file has been loaded.
    if (!saveAllowed(this, FileShown, !MSFlexGrid1->textMatrix(1, 1).isEmpty()))
        return;
    suite::prompt::guarded(this, [this, &boxes] {
        // Creates the folder, with its parents, when it does not exist yet, so that the dialog has
        // a place to start in.
        QDir().mkpath(suite::folders::resultsFolder());
        suite::prompt::FileRequest request;
        request.filter =
            QStringLiteral("All Text Files only (*.txt)|*.txt|Regulation Drop Files only (*.erd)|*.erd");
        request.folder = suite::folders::resultsFolder();
        request.mustExist = false;
        const std::optional<suite::prompt::SavedFile> chosen = suite::prompt::saveFileOfType(this, request);
        if (!chosen || chosen->path.isEmpty())
            return;
        // The file type chosen decides what is written, whatever the name;
        // any other type writes nothing.
        const QString path = chosen->path;
        // The index counts from 1 in the order of the filter text above: 1 is the text report, 2
        // the regulation file.
        if (chosen->filterIndex == 1) {
            vdrop::RegulationReport r;
            r.modeLabel = Label12->text();
            r.mode = mode();
            r.boxes = boxes;
            // Row 0 is the header and rows 1 to 23 hold the longest results layout. Columns 1 to 8
            // leave out the serial number and reach the combined column of five cables.
            for (int row = 0; row <= 23; ++row) {
                QStringList cells;
                for (int col = 1; col <= 8; ++col)
                    cells << MSFlexGrid1->textMatrix(row, col);
                r.gridRows << cells;
            }
            r.date = suite::clock::today();
            suite::TextFileWriter file;
            for (const QString &line : vdrop::regulationReportLines(r))
                file.line(line);
            suite::saveWholeFile(suite::prompt::withExtension(path, suite::prompt::filterExtension(request.filter, 1)),
                                 file.bytes());
            return;
        }
        if (chosen->filterIndex != 2)
            return;
        vdrop::RegulationFile f{Label12->text(), boxes, QString()};
        // The clip covers only what is selected, so the whole grid is selected first and the
        // selection is reduced to the first cell afterwards.
        SelectWholeGrid();
        f.gridText = MSFlexGrid1->clip();
        MSFlexGrid1->select(0, 0, 0, 0);
        const vdrop::RegulationFileBytes bytes = vdrop::regulationFileBytes(f);
        // A refusal comes back as text, and nothing has been written to disk by then.
        if (!bytes.refusal.isEmpty()) {
            suite::prompt::message(this, bytes.refusal, suite::prompt::Icon::Warning);
            return;
        }
        suite::saveWholeFile(vdrop::regulationFileName(path), bytes.bytes);
    });
}

}  // namespace wendrift
