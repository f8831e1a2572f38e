#pragma once

class QWidget;

namespace suite::test {

// The pointer moving over a control, as a window's feedback sees it.
void pointerOver(QWidget *w);

}  // namespace suite::test
