/*
 * Sends a control a mouse move at its point (3, 3) directly, so the real pointer's position plays
 * no part.
 */
#include "tests/support/pointer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace suite::test {

void pointerOver(QWidget *w)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

}  // namespace suite::test
