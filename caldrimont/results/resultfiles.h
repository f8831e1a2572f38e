#pragma once

// The files of the results sheet: the result texts "_regdropsnd.rpt",
// "_regdroprcv.rpt" and "_mec.rpt" and the one-path case file "regdrop.rpt"
// that the energy-audit report reads, the sheet file "*.grd" and the text
// export. QtCore only; the cells come from a page or from the grids on show.

#include "caldrimont/results/resultpages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace caldrimont::results {

// The text of a cell (row, column) of a grid: the page's cells as they were
// copied, or what the grid holds now (the user may have cut or pasted).
using CellText = std::function<QString(int row, int col)>;

// What the input or output grid shows right after the page was copied into
// it: rows 1 to InputRows/OutputRows up to the page's last copied column;
// every other cell below the header row is empty.
CellText copiedInputCells(const ResultPage &page);
CellText copiedOutputCells(const ResultPage &page);

// Result text (the readable copy of the page that the report reads):
// title, blank line, "INPUT DATA :", one line per input row, blank line,
// "R e s u l t s :", one line per output row; CR LF line ends, Latin-1.
QByteArray resultTextBytes(const QString &title, const CellText &input, int inputRows, int inputCols,
                           const CellText &output, int outputRows, int outputCols);
// The text export: the same, except that every output cell from column 1 on
// is followed by a TAB.
QByteArray exportTextBytes(const QString &title, const CellText &input, int inputRows, int inputCols,
                           const CellText &output, int outputRows, int outputCols);

// Grid text of a grid's body: rows 1 to rows - 1, columns 1 to cols - 1.
QString bodyText(const CellText &cells, int rows, int cols);
// The sheet file: the two bodies, each as one quoted item on its own line.
QByteArray sheetFileBytes(const QString &inputBody, const QString &outputBody);

// ---- regdrop.rpt -------------------------------------------------------------

// Permissible regulation (percent) for a line voltage in volts: 6 up to
// 650 V, 9 up to 33000 V, 12.5 above.
double permissibleRegulationFor(double volts);
// The case that regdrop.rpt describes: the regulation case in hand with one
// path (SystemVoltage in volts, PermissibleRegulation already set).
struct RegDropInput {
    LineCaseData lineCase;
    PathResultsData paths;
    CondTableData table;
    double meanSpacing = 0;
    QString conductorKind;
    QString currencyName;
};
// The adapter: the case from the shared state.
RegDropInput regDropInput();

// MW-km of the path-1 conductor for the case at the given permissible
// regulation, rounded to two decimals. Errors 5 and 11 for an impossible case
// (power factor beyond 1, zero length or zero impedance).
double regDropMWkm(const RegDropInput &in, double permissibleRegulation);
// The three lines of regdrop.rpt.
QByteArray regDropBytes(const RegDropInput &in);

// regdrop.rpt read back item by item: 14 numbers and three texts.
struct RegDropRecord {
    std::array<double, 14> numbers{};  // items 1 to 14 of line 1
    QString condName;                  // item 15
    QString conductorKind;             // line 2
    QString currencyName;              // line 3
};
// Throws suite::RuntimeError (62 for a short file, 13 for a text where a
// number belongs).
RegDropRecord readRegDrop(const QByteArray &bytes);

// ---- writing a page's files -------------------------------------------------

struct FileFailure {
    QString path;
    int number = 0;
    QString description;
    // The failed file's earlier version was removed, so that it cannot be
    // read as this case; false when none was there or it could not be removed.
    bool earlierRemoved = false;
    bool earlierLeft = false;  // an earlier version is still there
};

struct WriteOutcome {
    QStringList written;                // full paths, in order
    std::optional<FileFailure> failure; // the first file that could not be written
    QStringList notWritten;             // later files skipped after the failure
    // The page could not be filled (error number, 0 when it was): none of its
    // files was written, and `notWritten` names those of them that are still
    // there from an earlier case.
    int pageFailure = 0;
};

// Full paths in Results.
QString regDropPath();
QString resultTextPath(ResultText which);

// What the files of a page are written from besides its cells.
struct PageFilesInput {
    qint16 pathCount = 0;  // an incomplete regulation page with one path left regdrop.rpt too
    RegDropInput regDrop;  // the regulation pages with one path
};

// The closing step of a built page: the regulation pages write regdrop.rpt
// with one path and then their result text; page 27 writes "_mec.rpt"; the
// other pages write nothing. Stops at the first file that cannot be written.
// Sets page.ResultTextFile to each file as it is written. An incomplete page
// writes nothing; its outcome names the files it leaves from an earlier case.
WriteOutcome writePageFiles(ResultPage &page, const PageFilesInput &in);

// The adapter: a complete regulation page first sets PermissibleRegulation
// from SystemVoltage in the shared state, then the files are written from it.
WriteOutcome writePageFiles(ResultPage &page);

// The warning that names a file that could not be written.
QStringList failureMessage(const WriteOutcome &outcome);

}  // namespace caldrimont::results
