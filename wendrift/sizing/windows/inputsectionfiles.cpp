// InputSection: the cable file opened for viewing and closed again, and Save
// As (the text report or the cable file).

#include "wendrift/sizing/windows/inputsectionwindow.h"

#include "shared/core/dates.h"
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

namespace wendrift {

// With 25 rows and 4 columns this is rows 1 to 22 and columns 1 to 3, the block that goes into the
// cable file.
void InputSection::SelectSavedBlock()
{
    MSFlexGrid1->select(1, 1, MSFlexGrid1->rows() - 3, MSFlexGrid1->cols() - 1);
}

void InputSection::SelectResultCells()
{
    MSFlexGrid1->select(1, 1, MSFlexGrid1->rows() - 1, MSFlexGrid1->cols() - 1);
}

// gridText is left empty here: the report takes its rows from the grid directly, and saveCableFile
// fills it from a selection.
CableCase InputSection::shownCase() const
{
    CableCase c;
    c.boxes = boxTexts();
    for (QLabel *l : answerLabels())
        c.answers << l->text();
    c.heading = Label22->text();
    return c;
}

// The caption is the state: while it reads "Close" a file is open, and the same command closes it.
void InputSection::OpenKavro_Click()
{
    if (OpenKavro->text() == QLatin1String("Close"))
        closeFile();
    else
        suite::prompt::guarded(this, [this] { openFile(); });
}

void InputSection::openFile()
{
    suite::prompt::FileRequest request;
    request.filter = QStringLiteral("Wendrift Files only (*.cbs)|*.cbs");
    request.folder = suite::folders::resultsFolder();
    const std::optional<QString> path = suite::prompt::openFile(this, request);
    if (!path || path->isEmpty())
        return;
    // Nothing in the window changes before the file has passed its checks.
    const std::optional<CableCase> c = readCableFile(suite::readWholeFile(*path));
    if (!c) {
        suite::prompt::message(this, QString::fromLatin1(NotACableFile), suite::prompt::Icon::Critical);
        return;
    }
    MSFlexGrid1->clear();
    MSFlexGrid1->setFormatString(
        QStringLiteral("^S.N.|<      D  e  s  c  r  i  p  t  i  o  n|<Value|^Remarks"));
    // setClip fills the selected cells, so the selection comes first. It reaches to the last row,
    // beyond the 22 that a file holds.
    SelectResultCells();
    MSFlexGrid1->setClip(c->gridText);
    const QList<QLabel *> answers = answerLabels();
    for (int k = 0; k < 4; ++k)
        answers.at(k)->setText(c->answers.value(k));
    Label22->setText(c->heading);
    // Each changed text runs boxChanged, which enables Execute and disables Save As; that is why
    // Execute is disabled only further down.
    writeBoxes(c->boxes);
    for (int box : CableBoxes)
        Text1[box]->setReadOnly(true);
    // Label21 and Label23 share one place in the window, so one is hidden when the other shows.
    Label21->hide();
    Label23->setText(QStringLiteral("Opened File: ") + QDir::toNativeSeparators(*path));
    Label23->show();
    popin->run(suite::GridCommand::ClearSelection);
    Execute->setEnabled(false);
    FileMode = true;
    OpenKavro->setText(QStringLiteral("Close"));
}

// FileMode stays set: clicks on the answers remain without effect until Execute or Test Data ends
// it.
void InputSection::closeFile()
{
    OpenKavro->setText(QStringLiteral("Open Kavro"));
    MSFlexGrid1->clear();
    for (int box : CableBoxes) {
        Text1[box]->clear();
        Text1[box]->setReadOnly(false);
    }
    // Clearing a box that is already empty sends no signal, so Execute is enabled here in any
    // case.
    Execute->setEnabled(true);
}

void InputSection::SaveAsText_Click()
{
    if (!saveAllowed(this, FileMode, !MSFlexGrid1->textMatrix(1, 1).isEmpty()))
        return;
    // Lives outside the lambda so that it is still known after a failure inside it.
    int fileType = 0;
    const bool saved = suite::prompt::guarded(this, [this, &fileType] {
        QDir().mkpath(suite::folders::resultsFolder());
        suite::prompt::FileRequest request;
        request.filter = QStringLiteral("All Text Files only (*.txt)|*.txt|Wendrift Files only (*.cbs)|*.cbs");
        request.folder = suite::folders::resultsFolder();
        request.mustExist = false;
        const std::optional<suite::prompt::SavedFile> chosen = suite::prompt::saveFileOfType(this, request);
        if (!chosen || chosen->path.isEmpty())
            return;
        // The file type chosen decides what is written, whatever the name.
        fileType = chosen->filterIndex;
        if (fileType == 1)
            saveReport(suite::prompt::withExtension(chosen->path, suite::prompt::filterExtension(request.filter, 1)));
        else if (fileType == 2)
            saveCableFile(chosen->path);
    });
    // After the error, the file type that was chosen.
    if (!saved && fileType > 0)
        suite::prompt::message(this, QString::number(fileType));
}

void InputSection::saveReport(const QString &path)
{
    CableReport r;
    r.title = Label12->text();
    r.headings = headingCaptions;
    r.shown = shownCase();
    // The report holds the first 17 of the 21 result rows, with their description and value.
    for (int row = 1; row <= 17; ++row)
        r.gridRows << QStringList{MSFlexGrid1->textMatrix(row, 1), MSFlexGrid1->textMatrix(row, 2)};
    r.date = suite::clock::today();
    suite::TextFileWriter file;
    for (const QString &line : cableReportLines(r))
        file.line(line);
    suite::saveWholeFile(path, file.bytes());
}

void InputSection::saveCableFile(QString path)
{
    // The test ignores case: "a.CBS" stays as it is, while "a.txt" becomes "a.txt.cbs".
    if (!path.toLower().endsWith(QLatin1String(".cbs")))
        path += QStringLiteral(".cbs");
    CableCase c = shownCase();
    // clip() returns the selected cells, so the block is selected before it, and the selection is
    // moved off to the corner cell afterwards.
    SelectSavedBlock();
    c.gridText = MSFlexGrid1->clip();
    MSFlexGrid1->select(0, 0, 0, 0);
    const CableFileBytes file = cableFileBytes(c);
    // A refused text ends the save before the file on disk is touched.
    if (!file.refusal.isEmpty()) {
        suite::prompt::message(this, file.refusal, suite::prompt::Icon::Warning);
        return;
    }
    suite::saveWholeFile(path, file.bytes);
}

}  // namespace wendrift
