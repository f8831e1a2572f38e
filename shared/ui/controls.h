#pragma once

#include "shared/ui/windowlayer.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QByteArrayView>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The controls every window builds, made one way. Geometry is in pixels; use
// suite::twipsRect for places given in twips. An empty object name leaves the
// control unnamed.
namespace suite::controls {

// The caption font of the windows' labels and buttons (MS Sans Serif 8.25,
// bold, through the substitution table).
QFont captionFont();

struct LabelOptions {
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
};
QLabel *label(QWidget *parent, const QString &text, const QRect &geometry, const LabelOptions &options = {});

// A one-line box, its text centred.
QLineEdit *box(QWidget *parent, const QRect &geometry, const QString &objectName = {}, const QString &text = {});

// A push button that is never the window's default (Enter in a box does not
// press it).
QPushButton *button(QWidget *parent, const QString &caption, const QRect &geometry,
                    const QString &objectName = {});

// A caption broken into lines at blanks so that each fits `width` pixels in
// `font` (an option button shows a long caption on several lines).
QString wrappedCaption(const QString &caption, const QFont &font, int width);

// A plain text area in `font` from the start: made in its parent, it would
// lay out its empty document in the parent's font first, loading that font
// for nothing.
QPlainTextEdit *textArea(QWidget *parent, const QFont &font);

QRadioButton *option(QWidget *parent, const QString &caption, const QRect &geometry,
                     const QString &objectName = {});
QCheckBox *check(QWidget *parent, const QString &caption, const QRect &geometry, const QString &objectName = {});

// One panel of a status strip: its width in twips and its text.
struct StatusPanel {
    int width = 0;  // twips
    QString text;
};
inline constexpr int StatusStripHeight = 345;  // twips
// The sunken panels along the foot of `client` (its size in twips), left to
// right, in a strip named `stripName` (empty: unnamed).
QList<QLabel *> statusStrip(QWidget *client, int clientWidth, int clientHeight, const QList<StatusPanel> &panels,
                            const QString &stripName = {});

// Colours of a control in every state (active, inactive, disabled).
void setBackground(QWidget *w, const QColor &colour);  // box base and window background
void setTextColour(QWidget *w, const QColor &colour);  // box text and window text
// The text colour of an enabled control; a disabled one keeps the style's
// grey, so that it still looks as if it cannot be pressed.
void setEnabledTextColour(QWidget *w, const QColor &colour);
// The face of a button.
void setButtonFace(QWidget *w, const QColor &colour);
// Disabled boxes keep their values readable in this colour.
void setDisabledTextColour(QWidget *w, const QColor &colour);
// The name that screen readers and automation tools give a control showing a
// picture or a symbol instead of a caption; it is the control's tool tip too
// where it has none of its own.
void describe(QWidget *control, const QString &name);

// A box's own colours only (base and text; an invalid colour is left as it
// is): its outline and scroll bars keep the window's colours.
void setBoxColours(QWidget *w, const QColor &base, const QColor &text = QColor());

// A picture painted when it is first shown: of pictures that take turns in
// one place, start-up paints only the one it shows.
class PaintedOnShow : public QLabel {
public:
    PaintedOnShow(QWidget *parent, std::function<QPixmap()> paint) : QLabel(parent), m_paint(std::move(paint)) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        if (m_paint) {
            setPixmap(m_paint());
            m_paint = nullptr;
        }
        QLabel::showEvent(event);
    }

private:
    std::function<QPixmap()> m_paint;
};

// A picture drawn to a size: the recipe of one picture a window shows.
struct PictureRecipe {
    const char *name;
    QSize size;
    std::function<QPixmap(const QSize &)> draw;
};

// Pictures drawn during the build by the windows' own recipes and kept in
// the program as their pixels, so that a start draws none of them
// (writeKeptPictures writes them as C++). A kept picture stands in for its
// drawing only where drawing it would give the very same pixels: asked for
// at its size, under the drawing conditions it was drawn under (see
// drawingConditions); anywhere else the recipe draws it.
struct KeptPicture {
    const char *name;
    int width, height, bytesPerLine, format;  // format: a QImage::Format
    const uchar *pixels;
};
struct KeptPictures {
    const KeptPicture *pictures;
    int count;
    const char *conditions;  // drawingConditions() as they were
};
QPixmap keptPicture(const KeptPictures &kept, const PictureRecipe &recipe);
// The recipe called `name` of `recipes`, drawn or kept; a null picture when
// there is none.
QPixmap keptPicture(const KeptPictures &kept, const QList<PictureRecipe> &recipes, const char *name);

// What the pixels of a drawn picture depend on besides its recipe: the
// resolution that gives type its pixel size, the installed font families and
// the way type is rendered (antialiasing, hinting, subpixel order), as one
// line of text. Worked out once per process.
QByteArray drawingConditions();

// The generator of kept pictures, run during the build: draws every recipe
// under the offscreen platform, as a program starts (initProgram), and writes
// a C++ source defining `const suite::controls::KeptPictures &<function>()`
// (a qualified name) into the file given as the first argument.
int writeKeptPictures(int argc, char **argv, const char *function, const std::function<QList<PictureRecipe>()> &recipes);

}  // namespace suite::controls
