#pragma once

// The input box of the regulation and MW-km windows: centred, in their box
// font and dark-blue text.

#include <QString>

class QLineEdit;
class QWidget;

namespace caldrimont {

QLineEdit *regulationBox(QWidget *parent, const QString &objectName, const QString &text);

}  // namespace caldrimont
