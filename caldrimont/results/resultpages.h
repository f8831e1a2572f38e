#pragma once

// The pages of the results sheet, laid out without a window: titles, the
// header texts and column widths of the two grids, the cell matrices with
// their counts, and what the window then shows (Show Curves, "Load these Data
// to Use"). Each page kind is a function of its inputs; one adapter per kind
// gathers them from the line side's shared state. The window copies a page
// into its grids; the result files and the text export are written from the
// same cells.

#include "caldrimont/state/linestate.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

namespace caldrimont::results {

inline constexpr int InputMatrixRows = 14;   // rows 0..13
inline constexpr int InputMatrixCols = 14;   // columns 0..13
inline constexpr int OutputMatrixRows = 31;  // rows 0..30
inline constexpr int OutputMatrixCols = 21;  // columns 0..20

// The shape the two grids are made with; no page changes it.
inline constexpr int InputGridRows = 20;
inline constexpr int InputGridCols = 16;
inline constexpr int OutputGridRows = 35;
inline constexpr int OutputGridCols = 20;

using InputMatrix = std::array<std::array<QString, InputMatrixCols>, InputMatrixRows>;
using OutputMatrix = std::array<std::array<QString, OutputMatrixCols>, OutputMatrixRows>;

// A column width given as the text whose width it takes ("ZZZZZZZ"), set in
// list order after the header text.
struct ColumnWidth {
    int col = 0;
    QString sizing;
};

// Which result file a page leaves in Results (besides regdrop.rpt).
enum class ResultText { None, SendingEnd, ReceivingEnd, MostEconomical };

struct ResultPage {
    qint16 resultCode = 0;
    // A page exists for the code (16 to 27); nothing is laid out otherwise.
    bool built = false;
    // Every cell was filled. A failure while filling (a conductor code that
    // names no conductor, a path count outside 1 to 10) leaves this false:
    // the titles and headers stand, no cell is copied and no file is written.
    bool complete = false;
    int failureNumber = 0;

    QString title;     // Label1, above the output grid
    QString subtitle;  // Label4, above the input grid
    QString inputHeader;
    QString outputHeader;
    QList<ColumnWidth> inputWidths;
    QList<ColumnWidth> outputWidths;
    int outputFixedRows = 1;
    int outputFixedCols = 1;
    bool showCurves = false;    // page 27
    bool showLoadData = false;  // pages 20 to 25

    InputMatrix InputCells{};
    OutputMatrix OutputCells{};
    qint16 InputRows = 0;
    qint16 InputCols = 0;
    qint16 OutputRows = 0;
    qint16 OutputCols = 0;
    // The last column copied into each grid (rows 1 to InputRows/OutputRows).
    int inputCopyLastCol = -1;
    int outputCopyLastCol = -1;

    // Full path of the result file written next (set by each writer just
    // before it opens its file).
    QString ResultTextFile;

    ResultText resultText = ResultText::None;
    // The regulation pages with one path also leave regdrop.rpt.
    bool writesRegDrop = false;
};

// ---- the page kinds as functions of their inputs ----------------------------

// Page 27, the most economical conductor.
struct EconomicPageInput {
    LineCaseData lineCase;
    EconomicResultData economic;
    CondTableData table;
    QString currencyName;
};
ResultPage buildEconomicPage(const EconomicPageInput &in);

// Pages 17, 18 (sending-end voltage known), 19 and 26 (receiving end).
struct RegulationPageInput {
    qint16 resultCode = 17;
    LineCaseData lineCase;
    PathResultsData paths;
    // The combined column of the sending-end pages shows the line's
    // resistance, reactance and rms losses from here.
    EconomicResultData economic;
    CondTableData table;
    double meanSpacing = 0;
};
ResultPage buildRegulationPage(const RegulationPageInput &in);

// Page 16, the MW-km capability of the conductor set.
struct MWkmPageInput {
    LineCaseData lineCase;
    MWkmResultsData mwkm;
    CondTableData table;
};
ResultPage buildMWkmPage(const MWkmPageInput &in);

// Pages 20 to 25, a conductor data set.
struct ConductorDataPageInput {
    qint16 resultCode = 20;
    MaterialConstantsData constants;
    CondTableData table;
    double meanSpacing = 0;
};
ResultPage buildConductorDataPage(const ConductorDataPageInput &in);

// ---- the adapters: each page kind's inputs from the shared state ------------

EconomicPageInput economicPageInput();
RegulationPageInput regulationPageInput(qint16 resultCode);
MWkmPageInput mwkmPageInput();
ConductorDataPageInput conductorDataPageInput(qint16 resultCode);

// Lays out the page that resultCode names from the shared state. Reads only;
// the regulation pages' permissible regulation is set when their files are
// written (see resultfiles.h). Any other code gives a page that is not built.
ResultPage buildPage(qint16 resultCode);

// The page families, for the window and the tests.
bool isRegulationPage(qint16 resultCode);     // 17, 18, 19, 26
bool isSendingEndPage(qint16 resultCode);     // 17, 18
bool isConductorDataPage(qint16 resultCode);  // 20 to 25

// A run of n capital Z, the sizing text of most column widths.
QString zs(int n);


}  // namespace caldrimont::results
