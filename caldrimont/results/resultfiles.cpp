/*
 * Turns a calculated result page into text in the results folder: a readable sheet of inputs and
 * results and, for some regulation pages, a short data record that can be read back item by item.
 * Page cells reach the text through bounds-checked accessor functions, so the layout code doesn't
 * touch the page's arrays itself. The writer refuses an incomplete page, stops at the first file
 * that fails and returns an outcome, from which the user's message is built afterwards. The case
 * figures come from program-wide state, and the permissible regulation must be stored there before
 * the record is composed.
 */
#include "caldrimont/results/resultfiles.h"

#include "caldrimont/state/linestate.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/core/gridtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace caldrimont::results {

namespace {

const QString Tab = QStringLiteral("\t");

// Row and column counts are inclusive and start at 1; column 0 supplies the label in front of a
// row. The last parameter changes only the tabs of the result rows, since input rows end in a tab
// either way.
QByteArray pageText(const QString &title, const CellText &input, int inputRows, int inputCols,
                    const CellText &output, int outputRows, int outputCols, bool tabAfterEveryOutputCell)
{
    suite::TextFileWriter w;
    w.line(title);
    w.line();
    w.line(QStringLiteral("INPUT DATA :"));
    for (int r = 1; r <= inputRows; ++r) {
        QString line = input(r, 0) + QStringLiteral(". ");
        for (int c = 1; c <= inputCols; ++c)
            line += input(r, c) + Tab;
        w.line(line);
    }
    w.line();
    w.line(QStringLiteral("R e s u l t s :"));
    for (int r = 1; r <= outputRows; ++r) {
        QString line = output(r, 0) + QStringLiteral("  ");
        // With two result columns holding a and b, the first form gives "a, tab, b, tab" and the
        // second "a, tab, b". The second form writes column 1 even when outputCols is 0.
        if (tabAfterEveryOutputCell) {
            for (int c = 1; c <= outputCols; ++c)
                line += output(r, c) + Tab;
        } else {
            line += output(r, 1);
            for (int c = 2; c <= outputCols; ++c)
                line += Tab + output(r, c);
        }
        w.line(line);
    }
    return w.bytes();
}

// Writes one file whole; a failure is reported with the file's name, and an
// earlier file of that name is removed so that it is not read as this case.
std::optional<FileFailure> writeFile(const QString &path, const std::function<QByteArray()> &content)
{
    // The content is composed inside the try and before the save begins, so a RuntimeError from
    // working out the figures is reported just like one from the disk.
    try {
        suite::saveWholeFile(path, content());
        return std::nullopt;
    } catch (const suite::RuntimeError &e) {
        FileFailure f;
        f.path = path;
        f.number = e.number();
        f.description = e.description();
        // Both flags stay false when no earlier file exists, and the message then says nothing
        // about an earlier copy.
        if (QFileInfo(path).isFile()) {
            f.earlierRemoved = QFile::remove(path);
            f.earlierLeft = !f.earlierRemoved;
        }
        return f;
    }
}

}  // namespace

// The returned function keeps a reference to the page, so the page must outlive it. An incomplete
// page or a cell outside the copied area reads as empty text, which keeps the column positions
// when the layout asks for more columns than were copied.
CellText copiedInputCells(const ResultPage &page)
{
    return [&page](int r, int c) -> QString {
        // Column 0 is allowed because it holds the row's label, while row 0 is not. The matrix
        // limits are tested as well, since the page's own counts could exceed the array.
        if (!page.complete || r < 1 || r > page.InputRows || c < 0 || c > page.inputCopyLastCol ||
            r >= InputMatrixRows || c >= InputMatrixCols)
            return {};
        return page.InputCells[r][c];
    };
}

CellText copiedOutputCells(const ResultPage &page)
{
    return [&page](int r, int c) -> QString {
        if (!page.complete || r < 1 || r > page.OutputRows || c < 0 || c > page.outputCopyLastCol ||
            r >= OutputMatrixRows || c >= OutputMatrixCols)
            return {};
        return page.OutputCells[r][c];
    };
}

QByteArray resultTextBytes(const QString &title, const CellText &input, int inputRows, int inputCols,
                           const CellText &output, int outputRows, int outputCols)
{
    return pageText(title, input, inputRows, inputCols, output, outputRows, outputCols, false);
}

QByteArray exportTextBytes(const QString &title, const CellText &input, int inputRows, int inputCols,
                           const CellText &output, int outputRows, int outputCols)
{
    return pageText(title, input, inputRows, inputCols, output, outputRows, outputCols, true);
}

// Here rows and cols are exclusive limits that count row 0 and column 0: rows 3 and cols 4 give
// rows 1 to 2 and columns 1 to 3. This differs from the inclusive counts of the page texts.
QString bodyText(const CellText &cells, int rows, int cols)
{
    QList<QStringList> body;
    for (int r = 1; r < rows; ++r) {
        QStringList row;
        for (int c = 1; c < cols; ++c)
            row << cells(r, c);
        body << row;
    }
    return suite::gridtext::join(body);
}

QByteArray sheetFileBytes(const QString &inputBody, const QString &outputBody)
{
    suite::TextFileWriter w;
    w.line(QLatin1Char('"') + inputBody + QLatin1Char('"'));
    w.line(QLatin1Char('"') + outputBody + QLatin1Char('"'));
    return w.bytes();
}

// Takes volts and returns percent. Both limits belong to the lower class: 650 gives 6, 651 and
// 33000 give 9, and 33001 gives 12.5.
double permissibleRegulationFor(double volts)
{
    if (volts <= 650)
        return 6.0;
    if (volts <= 33000)
        return 9.0;
    return 12.5;
}

RegDropInput regDropInput()
{
    return {LineCase, AnalysisResults.PathResults, CondTable, LineCase.MeanSpacing, ConductorSet.ConductorKind, CommonTables.CurrencyName};
}

// The load moment in MW km at which the first path's regulation reaches p percent. Path resistance
// and reactance are divided by the length first, so the formula works per unit of length. For
// 11000 V, power factor 0.8, p = 9, r = 0.5 and x = 0.35 it is 121 * 0.8 * 0.09 / (0.4 + 0.21),
// stored as 14.28.
double regDropMWkm(const RegDropInput &in, double p)
{
    const double v = in.lineCase.SystemVoltage / 1000;
    const double pf = in.lineCase.PowerFactor;
    const double length = in.lineCase.LineLength;
    const double r = suite::checkedDivide(in.paths.PathResistance[0], length);
    const double x = suite::checkedDivide(in.paths.PathReactance[0], length);
    const double mwkm = suite::checkedDivide(v * v * pf * 0.01 * p, pf * r + suite::checkedSqrt(1 - pf * pf) * x);
    suite::checkedFinite(mwkm);
    // Going through the mask rounds the number to the two decimals the record shows; text that
    // does not read as a number becomes 0.
    return suite::numericValue(suite::formatMask(mwkm, QStringLiteral("###0.##"))).value_or(0);
}

// The first line holds fourteen numbers and the conductor name, followed by a line each for the
// kind and the currency. Items have no names in the file, so their order here and in readRegDrop
// must change together. Only the first path is described.
QByteArray regDropBytes(const RegDropInput &in)
{
    const LineCaseData &lc = in.lineCase;
    const PathResultsData &pr = in.paths;
    const int code = lc.PathCondCodes[0];
    // Conductor codes start at 1 and the table at 0, so code 1 is slot 0. A code outside the
    // active conductors is refused before the table is indexed; under writePageFiles this becomes
    // a failure of the record file.
    if (code < 1 || code > ActiveConductors)
        suite::raise(suite::err::SubscriptOutOfRange);
    const int slot = code - 1;
    const double mwkm = regDropMWkm(in, lc.PermissibleRegulation);

    suite::PrintLine line;
    line.zone(suite::formatMask(lc.SystemVoltage / 1000, QStringLiteral("##.###")))
        .zone(lc.LoadKW)
        .zone(lc.PowerFactor)
        .zone(lc.LoadFactor)
        .zone(lc.LineLength)
        .zone(in.meanSpacing)
        .zone(lc.CondTemperature)
        .zone(suite::formatMask(pr.PathRegulation[0], QStringLiteral("#0.00")))
        // "######0", not "#######": a loss below 0.5 kWh must still be an
        // item ("0"), or every later item is read one place early.
        .zone(suite::formatMask(pr.PathEnergyLoss[0], QStringLiteral("######0")))
        .zone(suite::formatMask(pr.PathLossesRms[0], QStringLiteral("##0.0")))
        .zone(suite::formatMask(pr.PathCurrent[0], QStringLiteral("###.0")))
        .zone(mwkm)
        .zone(in.table.CuArea[slot])
        .zone(in.table.AlArea[slot])
        .zone(suite::textItem(in.table.CondName[slot]));
    suite::TextFileWriter w;
    w.line(line);
    w.line(suite::textItem(in.conductorKind));
    w.line(suite::textItem(in.currencyName));
    return w.bytes();
}

// Relies purely on position: the numbers come first, then the three texts in the order
// regDropBytes wrote them.
RegDropRecord readRegDrop(const QByteArray &bytes)
{
    suite::ItemReader reader(bytes);
    RegDropRecord rec;
    for (double &n : rec.numbers)
        n = reader.readNumber();
    rec.condName = reader.readText();
    rec.conductorKind = reader.readText();
    rec.currencyName = reader.readText();
    return rec;
}

QString regDropPath() { return suite::folders::inResults(QStringLiteral("regdrop.rpt")); }

QString resultTextPath(ResultText which)
{
    switch (which) {
    case ResultText::SendingEnd:
        return suite::folders::inResults(QStringLiteral("_regdropsnd.rpt"));
    case ResultText::ReceivingEnd:
        return suite::folders::inResults(QStringLiteral("_regdroprcv.rpt"));
    case ResultText::MostEconomical:
        return suite::folders::inResults(QStringLiteral("_mec.rpt"));
    case ResultText::None:
        break;
    }
    return {};
}

// A page that was not built, or that has no result text, gives an empty outcome, which produces no
// message.
WriteOutcome writePageFiles(ResultPage &page, const PageFilesInput &in)
{
    WriteOutcome outcome;
    if (!page.built)
        return outcome;
    if (!page.complete) {
        // Nothing of this case is written; whatever an earlier case left
        // under these names must not be taken for it unnoticed.
        QStringList stale;
        // The names come from the result code here, not from the page's resultText. The data
        // record counts as stale only for a single-path case.
        if (isRegulationPage(page.resultCode)) {
            if (in.pathCount == 1)
                stale << regDropPath();
            stale << resultTextPath(isSendingEndPage(page.resultCode) ? ResultText::SendingEnd
                                                                      : ResultText::ReceivingEnd);
        } else if (page.resultCode == 27) {
            stale << resultTextPath(ResultText::MostEconomical);
        }
        for (const QString &path : std::as_const(stale))
            if (QFileInfo(path).isFile())
                outcome.notWritten << path;
        // Without a leftover file there is nothing to warn about and the outcome stays empty. A
        // page that recorded no error number is reported as a subscript error.
        if (!outcome.notWritten.isEmpty())
            outcome.pageFailure = page.failureNumber ? page.failureNumber : int(suite::err::SubscriptOutOfRange);
        return outcome;
    }
    if (page.resultText == ResultText::None)
        return outcome;

    // The data record goes first when it is due; the test for it below depends on index 0. If it
    // fails, the result text is not attempted.
    QStringList paths;
    if (isRegulationPage(page.resultCode) && page.writesRegDrop)
        paths << regDropPath();
    paths << resultTextPath(page.resultText);

    const CellText input = copiedInputCells(page);
    const CellText output = copiedOutputCells(page);
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        // Set before the attempt, so after a failure it names the file that failed and after
        // success the result text.
        page.ResultTextFile = path;
        const bool isRegDrop = page.writesRegDrop && i == 0 && isRegulationPage(page.resultCode);
        auto failure = writeFile(path, [&]() {
            if (isRegDrop)
                return regDropBytes(in.regDrop);
            return resultTextBytes(page.title, input, page.InputRows, page.InputCols, output, page.OutputRows,
                                   page.OutputCols);
        });
        if (failure) {
            outcome.failure = failure;
            // Holds the paths not yet tried: if the first of two fails, the second is listed.
            outcome.notWritten = paths.mid(i + 1);
            break;
        }
        outcome.written << path;
    }
    return outcome;
}

WriteOutcome writePageFiles(ResultPage &page)
{
    // The regulation pages leave the limit of their voltage class as the
    // permissible regulation of the case (SystemVoltage in volts here).
    if (page.complete && isRegulationPage(page.resultCode))
        LineCase.PermissibleRegulation = permissibleRegulationFor(LineCase.SystemVoltage);
    return writePageFiles(page, {LineCase.PathCount, regDropInput()});
}

// An incomplete page is reported first and alone, because no write was attempted for it. An empty
// list means there is nothing to tell the user.
QStringList failureMessage(const WriteOutcome &outcome)
{
    if (outcome.pageFailure) {
        QStringList lines;
        lines << QStringLiteral("The results of this case could not be laid out in full (error %1: %2), so its "
                                "result files were not written.")
                     .arg(outcome.pageFailure)
                     .arg(suite::errorDescription(outcome.pageFailure));
        for (const QString &p : outcome.notWritten)
            lines << QStringLiteral("Not written: %1 (it still holds an earlier case).").arg(QDir::toNativeSeparators(p));
        return lines;
    }
    if (!outcome.failure)
        return {};
    const FileFailure &f = *outcome.failure;
    QStringList lines;
    lines << QStringLiteral("The result file %1 could not be written.").arg(QDir::toNativeSeparators(f.path));
    lines << QStringLiteral("Error %1: %2").arg(f.number).arg(f.description);
    if (f.earlierRemoved)
        lines << QStringLiteral("Its earlier copy was removed, so that it is not taken for this case.");
    else if (f.earlierLeft)
        lines << QStringLiteral("Its earlier copy could not be removed and still holds an earlier case.");
    for (const QString &p : outcome.notWritten)
        lines << QStringLiteral("Not written either: %1 (it still holds an earlier case).")
                     .arg(QDir::toNativeSeparators(p));
    lines << QStringLiteral("The results on the sheet are those of this case.");
    return lines;
}

}  // namespace caldrimont::results
