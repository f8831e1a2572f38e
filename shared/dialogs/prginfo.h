#pragma once

#include "shared/ui/windowlayer.h"
#include "shared/ui/registry.h"

// prginfo: the program-information ("About") dialog of the engineering
// programs. It presents the suite on five tabs: the suite with a frame
// animation and an optional introduction video, a featured program, the
// program list with a text and picture per item, and two pages of text.
// Caldrimont's copy stays on top at a fixed place and has 19 items; the copy
// of Pelltrax and Wendrift has 17 and a scrolling line on the first tab.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace suite::dialogs {

struct PrgInfoItem {
    QString caption;  // also its key
    QString text;
};

struct PrgInfoVariant {
    bool placeOnTop = true;       // topmost at x 150, y 50 (Caldrimont)
    bool hasCloseBox = true;
    int designWidth = 6540, designHeight = 5460;  // twips
    QList<PrgInfoItem> items;
    int selectedItem = 2;         // 1-based, selected at load
    int featuredItem = 18;        // 1-based, the second tab's text
    QString firstTabCaption;
    QString label12Text;
    QColor label12Colour;
    bool label12Scrolls = false;
    QString pageText4, pageText5;  // the fourth and fifth tabs
};

PrgInfoVariant caldrimontInfo();
PrgInfoVariant pelltraxInfo();
PrgInfoVariant wendriftInfo();

// The length in bytes that "Brindacore.avi" must have to be played; Label5
// shows it.
inline constexpr qint64 IntroVideoLength = 1507328;
// True when the program folder holds the introduction video that the
// dialog's load starts playing.
bool introVideoPlays();

class PrgInfo : public QWidget {
    Q_OBJECT
public:
    explicit PrgInfo(const PrgInfoVariant &variant, QWidget *parent = nullptr);

    const PrgInfoVariant &variant() const { return m_variant; }

    // Fills the text store: one text per item and the two page texts.
    void ReadTexts();
    // Shows the selected item of the list: its picture, caption, heading and
    // text.
    void ImageCombo1_Click();
    // One tick of Timer1 (the frame animation; the scrolling line where the
    // variant has it).
    void tick();
    // Brings the animation to where it would be had it run for `elapsedMs`
    // since the load: the ticks it missed, then the next one on its beat.
    void catchUpAnimation(qint64 elapsedMs);

    QStringList itemTexts;  // after ReadTexts
    QString featuredText, page4Text, page5Text;

    QPushButton *Cloze = nullptr;
    QLabel *Label1_0 = nullptr;
    QLabel *Image7 = nullptr, *Image6 = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QFrame *Frame1 = nullptr, *Frame2 = nullptr;
    QLabel *Label20 = nullptr, *Label21 = nullptr;
    QList<QLabel *> Image1;  // frames 1..15 at indexes 0..14
    QLabel *Image8 = nullptr;
    QLabel *MediaPlayer1 = nullptr;  // the video plays here
    QObject *player = nullptr;  // the media player, created when the video plays
    QLabel *Label22 = nullptr, *Label12 = nullptr, *Label5 = nullptr;
    QLabel *Image4 = nullptr, *Label30 = nullptr, *Label31 = nullptr;
    QTextEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    QComboBox *ImageCombo1 = nullptr;
    QLabel *Label10 = nullptr, *Label11 = nullptr;
    QList<QLabel *> Image2;  // item pictures 1..n at indexes 0..n-1
    QTimer *Timer1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void PlaceOnTop();
    void FillProgramList();
    void PlayIntroVideo();
    void bareSurfaceHover();

    PrgInfoVariant m_variant;
};

// The one dialog of the program. prgInfoLoad loads it without showing it
// (the load sequence runs); showPrgInfo shows it modeless, loading it first.
// Cloze and a click on its surface hide it (it stays loaded); the close box,
// where there is one, unloads it.
PrgInfo *prgInfoWindow();
PrgInfo *prgInfoLoad(const PrgInfoVariant &variant);
PrgInfo *showPrgInfo(const PrgInfoVariant &variant);
// The dialog's entry in a program's window registry ("prginfo").
WindowRegistry::Entry prgInfoEntry(const PrgInfoVariant &variant);
void unloadPrgInfo();

// The pictures the dialogs draw.
QPixmap animationFrame(int frame, const QSize &size);  // frame 1..15
QPixmap itemPicture(int index, const QString &caption, const QSize &size);
QPixmap itemIcon(int index);  // 16 x 16

}  // namespace suite::dialogs
