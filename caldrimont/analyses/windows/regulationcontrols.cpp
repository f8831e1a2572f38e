/*
 * Builds the input box and the Execute button in one shared style, so that the windows using them
 * need only supply parent, name and content.
 */
#include "caldrimont/analyses/windows/regulationcontrols.h"

#include "shared/ui/controls.h"
#include "shared/ui/pictures.h"
#include "shared/ui/window.h"

#include <QLineEdit>
#include <QPushButton>

namespace caldrimont {

QLineEdit *regulationBox(QWidget *parent, const QString &objectName, const QString &text)
{
    // Created with an empty rectangle: the caller has to place the box, as buildInputs does with
    // setTwipsGeometry.
    QLineEdit *box = suite::controls::box(parent, QRect(), objectName, text);
    box->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    suite::controls::setTextColour(box, suite::vbColor(0x000000C0));
    return box;
}

QPushButton *executeButton(QWidget *parent, const QRect &geometry, const QString &objectName)
{
    QPushButton *b = suite::controls::button(parent, QString(), geometry, objectName);
    b->setIcon(suite::pictures::calculatorKey());
    b->setIconSize(QSize(56, 40));
    suite::controls::describe(b, QStringLiteral("Execute"));
    return b;
}

}  // namespace caldrimont
