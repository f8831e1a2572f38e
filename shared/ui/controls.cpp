/*
 * Builds the windows' standard widgets with their common settings, recolours them through their
 * palettes, and supplies pictures from stored pixels or by drawing them. Makers that take a
 * geometry share placed(), and the colour setters share setColours(). For pictures,
 * writeKeptPictures() runs in a build program and records the pixels together with
 * drawingConditions(); at run time keptPicture() compares that line with the present one and falls
 * back to the recipe when they differ.
 */
#include "shared/ui/controls.h"

#include "shared/ui/application.h"
#include "shared/ui/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <cstdio>
#include <cstring>

namespace suite::controls {

namespace {

// Returns the widget in its own type, so a maker can create, place and name it in one expression.
// A null rectangle such as QRect() leaves the geometry alone.
template <typename W>
W *placed(W *w, const QRect &geometry, const QString &objectName)
{
    if (!geometry.isNull())
        w->setGeometry(geometry);
    if (!objectName.isEmpty())
        w->setObjectName(objectName);
    return w;
}

constexpr std::initializer_list<QPalette::ColorGroup> kAllGroups = {QPalette::Active, QPalette::Inactive,
                                                                   QPalette::Disabled};

// Changes a copy of the palette and sets it once, so the widget sees one palette change however
// many groups and roles are given. Entries not named keep their present colours.
void setColours(QWidget *w, std::initializer_list<QPalette::ColorGroup> groups,
                std::initializer_list<QPalette::ColorRole> roles, const QColor &colour)
{
    QPalette pal = w->palette();
    for (auto group : groups)
        for (auto role : roles)
            pal.setColor(group, role, colour);
    w->setPalette(pal);
}

}  // namespace

QFont captionFont() { return designFont(QStringLiteral("MS Sans Serif"), 8.25, true); }

QLabel *label(QWidget *parent, const QString &text, const QRect &geometry, const LabelOptions &options)
{
    auto *l = placed(new QLabel(text, parent), geometry, {});
    l->setAlignment(options.alignment);
    l->setWordWrap(options.wordWrap);
    return l;
}

QLineEdit *box(QWidget *parent, const QRect &geometry, const QString &objectName, const QString &text)
{
    auto *e = placed(new QLineEdit(text, parent), geometry, objectName);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

QPushButton *button(QWidget *parent, const QString &caption, const QRect &geometry, const QString &objectName)
{
    auto *b = placed(new QPushButton(caption, parent), geometry, objectName);
    b->setAutoDefault(false);
    return b;
}

// QTextLayout finds the breaks and the pieces are joined with newlines. A single word wider than
// `width` is not split: it gets a line of its own and sticks out.
QString wrappedCaption(const QString &caption, const QFont &font, int width)
{
    QTextLayout layout(caption, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's range is read, because setting it is what fills
        // the line; the next createLine() then starts where this one ended.
        line.setLineWidth(width);
        // A line's range includes the blank it was broken at; trimming takes it off.
        lines << caption.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

QPlainTextEdit *textArea(QWidget *parent, const QFont &font)
{
    auto *text = new QPlainTextEdit;
    text->setFont(font);
    text->setParent(parent);
    return text;
}

QRadioButton *option(QWidget *parent, const QString &caption, const QRect &geometry, const QString &objectName)
{
    return placed(new QRadioButton(caption, parent), geometry, objectName);
}

QCheckBox *check(QWidget *parent, const QString &caption, const QRect &geometry, const QString &objectName)
{
    return placed(new QCheckBox(caption, parent), geometry, objectName);
}

// Each panel is drawn 30 twips narrower than its nominal width, which leaves a gap before the
// next. Widths of 1000 and 2000 give panels from 30 to 1000 and from 1030 to 3000. The labels come
// back in the order of `panels` and belong to the strip, which belongs to `client`.
QList<QLabel *> statusStrip(QWidget *client, int clientWidth, int clientHeight, const QList<StatusPanel> &panels,
                            const QString &stripName)
{
    auto *strip = placed(new QWidget(client), twipsRect(0, clientHeight - StatusStripHeight, clientWidth,
                                                        StatusStripHeight), stripName);
    QList<QLabel *> labels;
    int left = 30;
    for (const StatusPanel &p : panels) {
        QLabel *panel = label(strip, p.text, twipsRect(left, 30, p.width - 30, 300));
        panel->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
        panel->setIndent(4);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        left += p.width;
        labels << panel;
    }
    return labels;
}

void setBackground(QWidget *w, const QColor &colour)
{
    setColours(w, kAllGroups, {QPalette::Base, QPalette::Window}, colour);
}

void setTextColour(QWidget *w, const QColor &colour)
{
    setColours(w, kAllGroups, {QPalette::Text, QPalette::WindowText}, colour);
}

void setEnabledTextColour(QWidget *w, const QColor &colour)
{
    setColours(w, {QPalette::Active, QPalette::Inactive}, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text},
               colour);
}

void setButtonFace(QWidget *w, const QColor &colour) { setColours(w, kAllGroups, {QPalette::Button}, colour); }

void setDisabledTextColour(QWidget *w, const QColor &colour)
{
    setColours(w, {QPalette::Disabled}, {QPalette::Text, QPalette::WindowText}, colour);
}

// A second call with another name changes only the accessible name, since the tool tip left by the
// first is no longer empty.
void describe(QWidget *control, const QString &name)
{
    control->setAccessibleName(name);
    if (control->toolTip().isEmpty())
        control->setToolTip(name);
}

void setBoxColours(QWidget *w, const QColor &base, const QColor &text)
{
    if (base.isValid())
        setColours(w, kAllGroups, {QPalette::Base}, base);
    if (text.isValid())
        setColours(w, kAllGroups, {QPalette::Text}, text);
}

// Call it only once the application object exists and the substitutions are installed: the first
// call fixes the answer, and fonts added later go unnoticed.
QByteArray drawingConditions()
{
    static const QByteArray conditions = [] {
        // Type drawn in the caption font (loaded by every main window at
        // once) shows the rendering; an opaque ground lets subpixel
        // rendering show too.
        QImage probe(48, 16, QImage::Format_RGB32);
        // A new QImage holds uninitialised memory; without the fill the hash could differ from run
        // to run.
        probe.fill(Qt::white);
        {
            // The block ends the painter before the pixels are read.
            QPainter p(&probe);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setPen(Qt::black);
            p.setFont(captionFont());
            p.drawText(probe.rect(), Qt::AlignCenter, QStringLiteral("Ag 7%"));
        }
        QCryptographicHash rendering(QCryptographicHash::Sha1);
        // RGB32 takes 4 bytes a pixel, so each row adds 48 * 4 = 192 bytes, and padding after a
        // row would stay out of the hash.
        for (int y = 0; y < probe.height(); ++y)
            rendering.addData(QByteArrayView(probe.constScanLine(y), probe.width() * 4));
        // Adding or removing any family changes this hash, even one no picture uses; the cost is
        // then a redraw, not a wrong picture.
        const QByteArray families =
            QCryptographicHash::hash(QFontDatabase::families().join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1);
        // Digits, hex and blanks only, so the generator can put the line between quotes without
        // escaping it.
        return QByteArray::number(probe.logicalDpiY()) + ' ' + families.toHex() + ' ' + rendering.result().toHex();
    }();
    return conditions;
}

// The QImage made here refers to the stored pixels without owning them, so they must outlive the
// pixmaps; the generated arrays are static and do.
QPixmap keptPicture(const KeptPictures &kept, const PictureRecipe &recipe)
{
    if (drawingConditions() == kept.conditions) {
        for (int i = 0; i < kept.count; ++i) {
            const KeptPicture &k = kept.pictures[i];
            // The size must match exactly, as a kept picture is not scaled.
            if (std::strcmp(k.name, recipe.name) == 0 && QSize(k.width, k.height) == recipe.size)
                // In the format it was drawn in, even where it has no
                // transparent pixel.
                return QPixmap::fromImage(
                    QImage(k.pixels, k.width, k.height, k.bytesPerLine, QImage::Format(k.format)),
                    Qt::NoFormatConversion);
        }
    }
    return recipe.draw(recipe.size);
}

QPixmap keptPicture(const KeptPictures &kept, const QList<PictureRecipe> &recipes, const char *name)
{
    for (const PictureRecipe &r : recipes)
        if (std::strcmp(r.name, name) == 0)
            return keptPicture(kept, r);
    return QPixmap();
}

// Returns 0 when the source is written, 2 without a file argument, and 1 when the file cannot be
// opened or takes fewer bytes than given.
int writeKeptPictures(int argc, char **argv, const char *function, const std::function<QList<PictureRecipe>()> &recipes)
{
    // Must precede the application object, which chooses its platform plugin as it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initProgram(QStringLiteral("Pictures"), QString());
    if (argc < 2)
        return 2;
    const QByteArray qualified(function);
    // `function` must contain "::". For "suite::a::b" the split is at 8, giving the namespace
    // "suite::a" and the function "b".
    const qsizetype split = qualified.lastIndexOf("::");
    QByteArray out = "// Written during the build by the program's picture generator: the\n"
                     "// pictures its main window starts with, as their pixels.\n\n"
                     "#include \"shared/ui/controls.h\"\n\nnamespace {\n";
    QByteArray table;
    int n = 0;
    for (const PictureRecipe &r : recipes()) {
        const QImage image = r.draw(r.size).toImage();
        // QImage needs 32-bit aligned data when it is given foreign memory, which a plain char
        // array does not promise.
        out += "alignas(16) const unsigned char pixels" + QByteArray::number(n) + "[] =";
        const auto *bytes = image.constBits();
        // Writes 32 bytes to a literal, and the compiler joins neighbouring literals: 40 bytes
        // become one of 32 and one of 8. Row padding is included, as bytesPerLine counts it.
        for (qsizetype i = 0; i < image.sizeInBytes(); ++i) {
            if (i % 32 == 0)
                out += "\n    \"";
            char octal[5];
            // An octal escape ends after three digits at most, so writing all three keeps a byte
            // apart from what follows: 10 becomes \012. With the backslash and the final zero that
            // fills the 5 chars.
            std::snprintf(octal, sizeof octal, "\\%03o", bytes[i]);
            out += octal;
            if (i % 32 == 31 || i + 1 == image.sizeInBytes())
                out += '"';
        }
        out += ";\n";
        // The values must follow the order of KeptPicture's fields, since the generated table is
        // initialised by position.
        table += "    {\"" + QByteArray(r.name) + "\", " + QByteArray::number(image.width()) + ", " +
                 QByteArray::number(image.height()) + ", " + QByteArray::number(image.bytesPerLine()) + ", " +
                 QByteArray::number(int(image.format())) + ", pixels" + QByteArray::number(n) + "},\n";
        ++n;
    }
    out += "const suite::controls::KeptPicture pictures[] = {\n" + table + "};\n}  // namespace\n\n";
    out += "namespace " + qualified.left(split) + " {\n\nconst suite::controls::KeptPictures &" +
           qualified.mid(split + 2) + "()\n{\n    static const suite::controls::KeptPictures kept{pictures, " +
           QByteArray::number(n) + ", \"" + drawingConditions() + "\"};\n    return kept;\n}\n\n}  // namespace " +
           qualified.left(split) + "\n";
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        return 1;
    return 0;
}

}  // namespace suite::controls
