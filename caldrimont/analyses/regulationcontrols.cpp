#include "caldrimont/analyses/regulationcontrols.h"

#include "shared/ui/controls.h"
#include "shared/ui/window.h"

#include <QLineEdit>

namespace caldrimont {

QLineEdit *regulationBox(QWidget *parent, const QString &objectName, const QString &text)
{
    QLineEdit *box = suite::controls::box(parent, QRect(), objectName, text);
    box->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    suite::controls::setTextColour(box, suite::vbColor(0x000000C0));
    return box;
}

}  // namespace caldrimont
