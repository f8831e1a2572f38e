#include "shared/ui/controls.h"

#include "shared/ui/window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTextLayout>

namespace suite::controls {

namespace {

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

QString wrappedCaption(const QString &caption, const QFont &font, int width)
{
    QTextLayout layout(caption, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << caption.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

QRadioButton *option(QWidget *parent, const QString &caption, const QRect &geometry, const QString &objectName)
{
    return placed(new QRadioButton(caption, parent), geometry, objectName);
}

QCheckBox *check(QWidget *parent, const QString &caption, const QRect &geometry, const QString &objectName)
{
    return placed(new QCheckBox(caption, parent), geometry, objectName);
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

}  // namespace suite::controls
