#pragma once

// Parts that the calculation windows of Pelltrax build alike: pictures and
// picture buttons, the two-line green title over a picture box, and the
// buttons whose ground changes colour while the pointer is over them.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

class QEvent;
class QGroupBox;
class QLabel;
class QMainWindow;
class QObject;
class QToolButton;
class QWidget;

namespace pelltrax::parts {

// The frame of a work window: its name and title, a fixed single border
// without a maximise button, the caption font and a client area of the
// given size in twips under the menu bar (build the menu first). The client
// is named after the window with "Client" appended.
QWidget *fixedClient(QMainWindow *window, const QString &name, const QString &title, int clientWidth,
                     int clientHeight);
void centreOnScreen(QWidget *window);

// A label showing a picture.
QLabel *picture(QWidget *parent, const QPixmap &pm, const QRect &geometry, const QString &objectName);
// A flat button showing a picture, with the hand pointer; `accessibleName`
// says what it does (also its tool tip when `tip` is set).
QToolButton *pictureButton(QWidget *parent, const QPixmap &pm, const QRect &geometry, const QString &objectName,
                           const QString &accessibleName, bool tip = false);

// The title of a calculation window: a picture box across the top holding
// two green lines, the first in Tahoma 15.75 bold, the second in Rockwell 24
// bold. The labels are Label1(1) and Label1(0), in that order.
struct TitleBanner {
    QLabel *box = nullptr;
    QList<QLabel *> lines;  // the first line, then the second
};
TitleBanner titleBanner(QWidget *parent, const QRect &geometry, const QString &first, const QString &second);
inline constexpr quint32 TitleGreen = 0x008000;

// Frame1 of a calculation window: the prompt to feed the values, and the
// picture buttons prginfor (the program information) and Helpz (the help).
struct PromptFrame {
    QGroupBox *frame = nullptr;
    QToolButton *prginfor = nullptr, *Helpz = nullptr;
};
PromptFrame promptFrame(QWidget *parent, const QRect &geometry, const QPixmap &info, const QPixmap &help);

// Buttons whose ground turns a colour of their own while the pointer is
// over them, until the pointer reaches one of the grounds that set them back
// to the button face. The window passes its event filter's events on.
class HoverFaces {
public:
    void add(QWidget *button, quint32 hover);
    // A ground that sets `buttons` back (all of them when none are named).
    void addGround(QWidget *ground, const QList<QWidget *> &buttons = {});
    // Whether the event was a move over one of the buttons or grounds (the
    // window then stops it, so that what lies under it does not undo the
    // colours).
    bool filter(QObject *watched, QEvent *event);
    void resetFaces(const QList<QWidget *> &buttons = {});

private:
    struct Entry {
        QWidget *button;
        QColor hover;
    };
    QList<Entry> m_buttons;
    struct Ground {
        QWidget *ground;
        QList<QWidget *> buttons;
    };
    QList<Ground> m_grounds;
};

}  // namespace pelltrax::parts
