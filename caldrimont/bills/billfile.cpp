/*
 * Turns a bill into the lines of a bill file and back. Writing first checks that every text of the
 * bill will read back, and gives no bytes otherwise; reading collects all items as text before it
 * converts a position. Both directions depend on the same fixed order, eleven header items and
 * then a caption and a text for each box, so a change to one needs the same change in the other.
 * Reading skips the captions without comparing them.
 */
#include "caldrimont/bills/billfile.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

#include <QStringList>
#include <utility>

namespace caldrimont {

namespace {

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// A quoted item ends at its next double quote or line end.
bool readsBackQuoted(const QString &text) { return !text.contains(QLatin1Char('"')) && suite::canWriteAsItem(text); }

QString boxCaption(int n) { return QString::fromUtf8(billBoxes()[size_t(n)].caption); }

}  // namespace

std::optional<QString> unwritableBillText(const BillFileContents &bill)
{
    const std::pair<const QString *, const char *> header[] = {
        {&bill.meter, "Meter ID No."}, {&bill.month, "Bill Cycle"}, {&bill.year, "Bill Cycle"},
        {&bill.payment, "Payment made"}};
    // The texts are checked in file order, header before boxes, so the caption returned belongs to
    // the topmost bad one. A bad month and a bad year both give "Bill Cycle".
    for (const auto &[text, caption] : header)
        if (!readsBackQuoted(*text))
            return QLatin1String(caption);
    for (int n = 0; n < BillBoxCount; ++n)
        if (!readsBackQuoted(bill.boxes[size_t(n)]))
            return boxCaption(n);
    return std::nullopt;
}

QString unwritableBillTextMessage(const QString &caption)
{
    return QStringLiteral("The text of ") + caption
           + QStringLiteral(" can not be kept in a bill file: a double quote, a line break or a character outside "
                            "the Western European set does not read back. Nothing was saved.");
}

QByteArray billFileBytes(const BillFileContents &bill)
{
    if (const std::optional<QString> caption = unwritableBillText(bill))
        throw suite::RuntimeError(suite::err::InvalidCall, unwritableBillTextMessage(*caption));
    suite::TextFileWriter w;
    w.line(quoted(QStringLiteral("Meter ID No."))).line(quoted(bill.meter)).line(QString::number(bill.meterIndex));
    w.line(quoted(QStringLiteral("Bill Cycle"))).line(quoted(bill.month)).line(QString::number(bill.monthIndex));
    // The year has no caption item of its own: its text is the seventh item, straight after the
    // month's position.
    w.line(quoted(bill.year)).line(QString::number(bill.yearIndex));
    w.line(quoted(QStringLiteral("Payment made"))).line(quoted(bill.payment)).line(QString::number(bill.paymentIndex));
    for (int n = 0; n < BillBoxCount; ++n)
        w.line(quoted(boxCaption(n))).line(quoted(bill.boxes[size_t(n)]));
    return w.bytes();
}

BillFileContents readBillFile(const QByteArray &bytes)
{
    // Every item is read as text first, so that a file of another kind that
    // is too short ends as such (62) whatever its items are.
    suite::ItemReader r(bytes);
    QStringList items;
    for (int i = 0; i < BillFileItems; ++i)
        items << r.readText();
    // `line` counts from 1 but the list from 0: position(3) reads items.at(2), the meter's
    // position.
    const auto position = [&](int line) {
        const std::optional<double> v = suite::numericValue(items.at(line - 1));
        if (!v)
            throw suite::RuntimeError(suite::err::TypeMismatch);
        return int(suite::toInt16(*v));
    };
    BillFileContents b;
    b.meter = items.at(1);
    b.meterIndex = position(3);
    b.month = items.at(4);
    b.monthIndex = position(6);
    b.year = items.at(6);
    b.yearIndex = position(8);
    b.payment = items.at(9);
    b.paymentIndex = position(11);
    // After the eleven header items, box 0 has its caption at index 11 and its text at 12; box 46
    // has its text at 104, the last item.
    for (int n = 0; n < BillBoxCount; ++n)
        b.boxes[size_t(n)] = items.at(12 + 2 * n);
    return b;
}

}  // namespace caldrimont
