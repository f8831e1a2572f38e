#pragma once

// Factors: the definitions of seven factors and terms of transformer
// studies, one picture at a time from "Definitions" in the program folder,
// in a view that a scroll bar moves up and down. Back hides it with its
// picture and position; Exit ends the program; the close box unloads it.

#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <QImage>
#include <QList>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace pelltrax {

class Factors : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit Factors(QWidget *parent = nullptr);

    QList<QRadioButton *> Option;  // Option1 .. Option7 at 0 .. 6
    QGroupBox *Frame1 = nullptr;
    QLabel *Picture2 = nullptr;  // the view
    QScrollBar *VScroll1 = nullptr;
    QPushButton *Back = nullptr, *Exitz = nullptr;
    QToolButton *Image2 = nullptr;  // the logo: the program information
    QList<QLabel *> statusPanels;

    // The source that the scroll bar moves through (Picture1), and the view's
    // own picture as last painted.
    QImage source;
    QImage view;

    void optionClicked(int index);
    // Paints into the view the part of the source from the bar's position.
    void scrolled(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildOptions();
    void showView(const QImage &picture);
    void setFrameCaptionColour(const QColor &colour);
};

suite::WindowSlot<Factors> &factorsSlot();

}  // namespace pelltrax
