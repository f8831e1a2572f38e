#pragma once

// Bill files "*.bll": the bill on view (meter, month, year and payment with
// their list positions, the 47 boxes with their captions) as 105 items, one
// a line, and read back.

#include "caldrimont/bills/electricbill.h"

#include <QByteArray>
#include <QString>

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
};

QByteArray billFileBytes(const BillFileContents &bill);
// Reads the 105 items; a file that ends early is error 62, a position that
// is no number error 13.
BillFileContents readBillFile(const QByteArray &bytes);

}  // namespace caldrimont
