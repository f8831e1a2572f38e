#pragma once

// Controls the regulation and MW-km windows share.

#include <QRect>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace caldrimont {

// An input box: centred, in their box font and dark-blue text.
QLineEdit *regulationBox(QWidget *parent, const QString &objectName, const QString &text);

// The Execute button: the calculator key, no caption.
QPushButton *executeButton(QWidget *parent, const QRect &geometry, const QString &objectName);

}  // namespace caldrimont
