#pragma once

// What the regulation window shows and keeps: the results table composed for
// its grid (one column per cable, a combined column for several, and below
// them a block repeating the inputs), the regulation file ("*.erd": the mode,
// the inputs and the whole grid as quoted items) and the text report.

#include "wendrift/regulation/regulationcalc.h"
#include "wendrift/sizing/quotedfile.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <optional>

namespace wendrift::vdrop {

inline constexpr int GridRows = 40, GridCols = 16;
inline constexpr int TableRows = 41, TableCols = 21;
using ResultTable = std::array<std::array<QString, TableCols>, TableRows>;

// The row of the input block's heading, and the last row copied into the
// grid, in each mode.
int inputBlockRow(Mode mode);
int lastResultRow(Mode mode);

// The header of the grid for a number of cables.
QString resultFormat(int count);
// The texts by which the columns are sized: column 0, 1 and the rest.
QString columnSizing(int col);

// What the input block repeats: the mode and the boxes as typed.
struct InputBlock {
    Mode mode = Mode::ReceivingEnd;
    RegulationBoxes boxes;
};

// The table emptied with only the input block in it.
void WriteInputBlock(ResultTable &table, const InputBlock &inputs);

// The input block and the results of the mode's layout, from row 1.
ResultTable resultTable(const InputBlock &inputs, const CableCase &c, const CableResults &r,
                        const CableTables &tables);

// The caption of the mode label: "Option - " and the mode's caption.
QString modeLabel(Mode mode);

// The regulation file: the mode label, the boxes 0, 1 and 3 to 8, the codes
// of cables 1 to 5 (empty past the count) and the whole grid's text.
struct RegulationFile {
    QString modeLabel;
    RegulationBoxes boxes;  // the code boxes past the count stay empty
    QString gridText;
};

// The file's bytes, or why it cannot be written (a text holding a double
// quote would end its item early).
using RegulationFileBytes = QuotedFileBytes;
RegulationFileBytes regulationFileBytes(const RegulationFile &f);

// What was read from a file: LoadedValues (slot 14 the mode label, slots 0,
// 1 and 3 to 13 the boxes), the grid text, and whether it passed. The slots
// hold what was read before a failure.
inline constexpr int LoadedSlots = 21;
using LoadedValues = std::array<QString, LoadedSlots>;
struct RegulationRead {
    enum class Outcome { Read, NotKavro, LoadError } outcome = Outcome::Read;
    LoadedValues loaded;
    QString gridText;
};
RegulationRead readRegulationFile(const QByteArray &bytes);
inline constexpr const char *NotARegulationFile =
    "The file is not an Kavro file. You can't load\r\nor edit other format files in this editor";
inline constexpr const char *LoadErrorText = "Error while loading file.";

// The lines of the text report; `gridRows` are the texts of grid rows 0 to
// 23, columns 1 to 8.
struct RegulationReport {
    QString modeLabel;
    Mode mode = Mode::ReceivingEnd;
    RegulationBoxes boxes;  // the code boxes past the count stay empty
    QList<QStringList> gridRows;
    QDate date;
};
QStringList regulationReportLines(const RegulationReport &r);

// The name a regulation file is saved under: ".erd" added unless it ends so.
QString regulationFileName(const QString &chosen);

}  // namespace wendrift::vdrop
