#pragma once

// Bill files "*.bll": the bill on view (meter, month, year and payment with
// their list positions, the 47 boxes with their captions) as 105 items, one
// a line, and read back.

#include "caldrimont/bills/electricbill.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace caldrimont {

inline constexpr int BillFileItems = 105;
inline constexpr const char *BillFileFilter = "Electric Bill Files (*.bll)|*.bll";

struct BillFileContents {
    QString meter;
    int meterIndex = -1;
    QString month;
    int monthIndex = -1;
    QString year;
    int yearIndex = -1;
    QString payment;
    int paymentIndex = -1;
    BillBoxTexts boxes;

    bool operator==(const BillFileContents &) const = default;
};

// Every text stands between double quotes and a line end closes every item,
// so a text with a double quote or a line break, or with a character outside
// the Western European set of the file, does not read back. The caption of
// the first such text of the bill (the box's, or "Meter ID No.", "Bill
// Cycle", "Payment made"); nothing when the whole bill reads back.
std::optional<QString> unwritableBillText(const BillFileContents &bill);
// The warning that refuses to save such a bill, naming its box.
QString unwritableBillTextMessage(const QString &caption);
// The 105 items. A bill with a text that would not read back gives no
// bytes: it raises error 5 with the warning as its description.
QByteArray billFileBytes(const BillFileContents &bill);
// Reads the 105 items; a file that ends early is error 62, a position that
// is no number error 13.
BillFileContents readBillFile(const QByteArray &bytes);

}  // namespace caldrimont
