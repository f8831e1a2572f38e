#include "shared/dialogs/prginfo.h"

#include "shared/core/programfolder.h"
#include "shared/dialogs/introvideo/introvideo.h"
#include "shared/ui/application.h"
#include "shared/ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtMath>

namespace suite::dialogs {

namespace {

QPointer<PrgInfo> g_info;

// The introduction video the dialog plays, in the program folder.
QString introVideoPath() { return folders::inProgramFolder(QStringLiteral("Brindacore.avi")); }

QLabel *textLabel(QWidget *parent, const QString &text, const QFont &font, const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

QTextEdit *lockedText(QWidget *parent)
{
    auto *t = new QTextEdit(parent);
    t->setReadOnly(true);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFont(designFont(QStringLiteral("Tahoma"), 8.25));
    return t;
}

QPixmap drawnIcon(const QColor &colour, int kind)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.6));
    switch (kind) {
    case 0:  // a tower
        p.drawLine(QPointF(8, 1), QPointF(3, 15));
        p.drawLine(QPointF(8, 1), QPointF(13, 15));
        p.drawLine(QPointF(2, 5), QPointF(14, 5));
        break;
    case 1:  // a cable cross-section
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(colour);
        p.drawEllipse(QRectF(5, 5, 6, 6));
        break;
    case 2:  // two coils
        p.drawEllipse(QRectF(1, 4, 8, 8));
        p.drawEllipse(QRectF(7, 4, 8, 8));
        break;
    default:  // a bill
        p.drawRect(QRectF(3, 1.5, 10, 13));
        p.drawLine(QPointF(5, 5), QPointF(11, 5));
        p.drawLine(QPointF(5, 8), QPointF(11, 8));
        p.drawLine(QPointF(5, 11), QPointF(9, 11));
        break;
    }
    return pm;
}

QPixmap logoPicture(const QSize &size, bool lit)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    p.setPen(QPen(QColor(0, 0, 0x80), 1.5));
    p.setBrush(lit ? QColor(0xFF, 0xD7, 0x40) : QColor(0x40, 0x80, 0xC0));
    p.drawEllipse(r);
    QPainterPath bolt;
    const double w = r.width(), h = r.height();
    bolt.moveTo(r.left() + w * 0.56, r.top() + h * 0.12);
    bolt.lineTo(r.left() + w * 0.30, r.top() + h * 0.55);
    bolt.lineTo(r.left() + w * 0.50, r.top() + h * 0.55);
    bolt.lineTo(r.left() + w * 0.42, r.top() + h * 0.88);
    bolt.lineTo(r.left() + w * 0.72, r.top() + h * 0.42);
    bolt.lineTo(r.left() + w * 0.52, r.top() + h * 0.42);
    bolt.closeSubpath();
    p.setBrush(lit ? QColor(0xC0, 0x20, 0x00) : Qt::white);
    p.setPen(Qt::NoPen);
    p.drawPath(bolt);
    return pm;
}

QPixmap stillPicture(const QSize &size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0xFF, 0xB0, 0x50));
    sky.setColorAt(1, QColor(0x60, 0x30, 0x80));
    p.fillRect(pm.rect(), sky);
    p.setBrush(QColor(0xFF, 0xE0, 0x80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(size.width() * 0.7, size.height() * 0.62), 12, 12);
    p.fillRect(QRectF(0, size.height() * 0.8, size.width(), size.height() * 0.2), QColor(0x30, 0x20, 0x40));
    p.setPen(QPen(QColor(0x20, 0x10, 0x30), 1.5));
    const double base = size.height() * 0.8;
    for (int i = 0; i < 3; ++i) {
        const double x = 18 + i * (size.width() - 36) / 2.0;
        p.drawLine(QPointF(x, base - 44), QPointF(x - 9, base));
        p.drawLine(QPointF(x, base - 44), QPointF(x + 9, base));
        p.drawLine(QPointF(x - 10, base - 36), QPointF(x + 10, base - 36));
        if (i < 2) {
            const double nx = x + (size.width() - 36) / 2.0;
            QPainterPath wire;
            wire.moveTo(x - 10, base - 36);
            wire.quadTo((x + nx) / 2, base - 24, nx - 10, base - 36);
            wire.moveTo(x + 10, base - 36);
            wire.quadTo((x + nx) / 2, base - 24, nx + 10, base - 36);
            p.setBrush(Qt::NoBrush);
            p.drawPath(wire);
        }
    }
    return pm;
}

}  // namespace

QPixmap animationFrame(int frame, const QSize &size)
{
    // A sine wave of the supply running along a line between two towers, a
    // twelfth of a cycle further on each frame, with a pulse of energy
    // travelling from one tower to the other.
    QPixmap pm(size);
    pm.fill(QColor(0x10, 0x18, 0x30));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    p.setPen(QPen(QColor(0x30, 0x40, 0x70), 1));
    p.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
    const double phase = (frame - 1) * 2 * M_PI / 15.0;
    QPainterPath wave;
    for (int x = 0; x <= int(w); ++x) {
        const double y = h / 2 - (h * 0.32) * std::sin(2 * M_PI * 2 * x / w - phase);
        if (x == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    p.setPen(QPen(QColor(0x40, 0xE0, 0x60), 2));
    p.drawPath(wave);
    const double px = 8 + (w - 16) * (frame - 1) / 14.0;
    QRadialGradient glow(QPointF(px, h - 9), 8);
    glow.setColorAt(0, QColor(0xFF, 0xF0, 0x80));
    glow.setColorAt(1, QColor(0xFF, 0xA0, 0x00, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(px, h - 9), 8, 8);
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xD0), 1));
    p.drawLine(QPointF(4, h - 9), QPointF(w - 4, h - 9));
    return pm;
}

QPixmap itemIcon(int index)
{
    static const QColor colours[] = {QColor(0xC0, 0x50, 0x00), QColor(0x00, 0x60, 0xA0), QColor(0x10, 0x80, 0x30),
                                     QColor(0x90, 0x70, 0x00)};
    return drawnIcon(colours[index % 4], index % 4);
}

QPixmap itemPicture(int index, const QString &caption, const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor hue = QColor::fromHsv((index * 47) % 360, 120, 200);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, hue.lighter(130));
    g.setColorAt(1, hue.darker(120));
    p.setBrush(g);
    p.setPen(QPen(hue.darker(160), 1.5));
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 8, 8);
    // The initials of the caption.
    QString initials;
    for (const QString &word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.at(0).isLetterOrNumber())
            initials += word.at(0).toUpper();
        if (initials.size() == 2)
            break;
    }
    QFont f = designFont(QStringLiteral("Verdana"), 20, true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, initials);
    return pm;
}

PrgInfo::PrgInfo(const PrgInfoVariant &variant, QWidget *parent) : QWidget(parent), m_variant(variant)
{
    build();
    // The load sequence.
    if (m_variant.placeOnTop)
        PlaceOnTop();
    ReadTexts();
    FillProgramList();
    Text1->setPlainText(featuredText);
    Text3->setPlainText(page4Text);
    Text4->setPlainText(page5Text);
    PlayIntroVideo();
    Timer1->start();
}

void PrgInfo::build()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (m_variant.hasCloseBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QStringLiteral(" Program Informations"));
    setFont(designFont(QStringLiteral("Tahoma"), 9.75));
    setFixedTwipsSize(this, m_variant.designWidth, m_variant.designHeight);
    setMouseTracking(true);

    Label1_0 = textLabel(this, QStringLiteral("Informations About programs and Authors"),
                         designFont(QStringLiteral("Comic Sans MS"), 12, true), QColor(0, 0, 0xFF));
    setTwipsGeometry(Label1_0, 120, 90, 4500, 390);

    Cloze = new QPushButton(QStringLiteral("Close"), this);
    Cloze->setFont(designFont(QStringLiteral("Arial"), 8.25));
    Cloze->setStyleSheet(QStringLiteral("QPushButton { background: rgb(255,192,192); border: 1px solid #806060;"
                                        " border-radius: 3px; }"));
    setTwipsGeometry(Cloze, 4740, 120, 975, 330);
    connect(Cloze, &QPushButton::clicked, this, &QWidget::hide);
    Cloze->installEventFilter(this);

    Image6 = new QLabel(this);
    Image6->setPixmap(logoPicture(QSize(30, 30), true));
    setTwipsGeometry(Image6, 5880, 60, 480, 480);
    Image7 = new QLabel(this);
    Image7->setPixmap(logoPicture(QSize(30, 30), false));
    setTwipsGeometry(Image7, 5880, 60, 480, 480);
    Image7->setMouseTracking(true);
    Image7->installEventFilter(this);

    SSTab1 = new QTabWidget(this);
    setTwipsGeometry(SSTab1, 90, 600, m_variant.designWidth - 180, m_variant.designHeight - 690);

    // --- Tab 1: the suite ---
    auto *tab1 = new QWidget;
    SSTab1->addTab(tab1, m_variant.firstTabCaption);
    Frame1 = new QFrame(tab1);
    Frame1->setAutoFillBackground(true);
    {
        QPalette p = Frame1->palette();
        p.setColor(QPalette::Window, Qt::black);
        Frame1->setPalette(p);
    }
    setTwipsGeometry(Frame1, 60, 60, 3780, 3900);
    const QFont small = designFont(QStringLiteral("Tahoma"), 7.5);
    struct Desc {
        const char *text;
        QColor colour;
        int icon;
        int height;
    };
    const Desc descs[] = {
        {"Ovrehead Lines: This part of Kavro software deals with OHL network analysis, MW-km, Costing, Sag "
         "and Tension alongwith impact of temperature and pressure etc.",
         QColor(0xFF, 0x99, 0x33), 0, 1080},
        {"Power Cables: This part of Kavro deals with Wendrift, Cable network analysis, Costing of PVC, PILC "
         "and XLPE power cables of different voltage grade and size with copper and aluminium conductors.",
         Qt::white, 1, 1260},
        {"Transformers: This part of Kavro deals with Pelltrax, power factor improvement capacitor "
         "selection, Power Balance, Vector connections etc.",
         QColor(0x33, 0xFF, 0x66), 2, 900},
        {"Energy Bill Analysis", Qt::yellow, 3, 360},
    };
    int top = 90;
    for (const Desc &d : descs) {
        auto *icon = new QLabel(Frame1);
        icon->setPixmap(drawnIcon(d.colour, d.icon));
        setTwipsGeometry(icon, 75, top + 15, 240, 240);
        QLabel *l = textLabel(Frame1, QString::fromUtf8(d.text), small, d.colour);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setTwipsGeometry(l, 360, top, 2700, d.height);
        top += d.height + 60;
    }
    const char *letters[] = {"K", "A", "V", "R", "O"};
    for (int i = 0; i < 5; ++i) {
        QLabel *l = textLabel(Frame1, QString::fromLatin1(letters[i]), designFont(QStringLiteral("Verdana"), 36, true),
                              QColor(0x40, 0x40, 0x40));
        l->setAlignment(Qt::AlignCenter);
        l->setObjectName(QStringLiteral("Label%1").arg(13 + i));
        setTwipsGeometry(l, 3060, 30 + i * 765, 690, 780);
    }

    Frame2 = new QFrame(tab1);
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setAutoFillBackground(true);
    setTwipsGeometry(Frame2, 3930, 60, 2310, 1560);
    Label20 = textLabel(Frame2, QStringLiteral("Kavro 7.07"), [] {
        QFont f = designFont(QStringLiteral("Tahoma"), 14.25, true);
        f.setUnderline(true);
        return f;
    }(), QColor(0, 0, 0x80));
    Label20->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(Label20, 60, 30, 2190, 390);
    Label21 = textLabel(Frame2,
                        QStringLiteral("The KAVRO is a complete Engg. software  on OHLs, Power Cables, Transformers and "
                                       "Energy Bill Analysis. It has been designed with a view to save energy losses."),
                        small, Qt::black);
    Label21->setWordWrap(true);
    Label21->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTwipsGeometry(Label21, 60, 420, 2190, 1110);

    const QSize frameSize(px(2310), px(990));
    for (int k = 1; k <= 15; ++k) {
        auto *f = new QLabel(tab1);
        f->setPixmap(animationFrame(k, frameSize));
        setTwipsGeometry(f, 3930, 1680, 2310, 990);
        Image1.append(f);
    }
    MediaPlayer1 = new QLabel(tab1);
    MediaPlayer1->setAlignment(Qt::AlignCenter);
    MediaPlayer1->setAutoFillBackground(true);
    {
        QPalette p = MediaPlayer1->palette();
        p.setColor(QPalette::Window, Qt::black);
        MediaPlayer1->setPalette(p);
    }
    setTwipsGeometry(MediaPlayer1, 3930, 2730, 2310, 1230);
    Image8 = new QLabel(tab1);
    Image8->setPixmap(stillPicture(QSize(px(2310), px(1230))));
    setTwipsGeometry(Image8, 3930, 2730, 2310, 1230);

    const QFont grey = designFont(QStringLiteral("Tahoma"), 7.5, true);
    Label22 = textLabel(tab1, QStringLiteral("Save Energy ! Save Money !!"), grey, QColor(0x80, 0x80, 0x80));
    setTwipsGeometry(Label22, 60, 4020, 2430, 270);
    Label12 = textLabel(tab1, m_variant.label12Text, grey, m_variant.label12Colour);
    setTwipsGeometry(Label12, 2550, 4020, 2880, 270);
    Label5 = textLabel(tab1, QString::number(IntroVideoLength), designFont(QStringLiteral("Tahoma"), 6.75),
                       QColor(0x80, 0x80, 0x80));
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTwipsGeometry(Label5, 5430, 4020, 810, 270);

    // --- Tab 2: the featured program ---
    auto *tab2 = new QWidget;
    SSTab1->addTab(tab2, QStringLiteral("Featured"));
    Image4 = new QLabel(tab2);
    Image4->setPixmap(logoPicture(QSize(40, 40), true));
    setTwipsGeometry(Image4, 120, 120, 600, 600);
    Label30 = textLabel(tab2, QStringLiteral("Kavro 7.07 Suite"), designFont(QStringLiteral("Tahoma"), 12, true),
                        QColor(0, 0, 0x80));
    setTwipsGeometry(Label30, 840, 120, 4500, 360);
    Label31 = textLabel(tab2, QStringLiteral("Version 7.07, Release 2005"), designFont(QStringLiteral("Tahoma"), 8.25),
                        QColor(0x40, 0x40, 0x40));
    setTwipsGeometry(Label31, 840, 480, 4500, 270);
    Text1 = lockedText(tab2);
    setTwipsGeometry(Text1, 120, 840, 6060, 3420);

    // --- Tab 3: the program list ---
    auto *tab3 = new QWidget;
    SSTab1->addTab(tab3, QStringLiteral("Programs"));
    ImageCombo1 = new QComboBox(tab3);
    setTwipsGeometry(ImageCombo1, 120, 120, 3240, 360);
    connect(ImageCombo1, &QComboBox::activated, this, [this] { ImageCombo1_Click(); });
    Label10 = textLabel(tab3, QString(), designFont(QStringLiteral("Tahoma"), 9.75, true), QColor(0, 0, 0x80));
    setTwipsGeometry(Label10, 3480, 120, 2700, 360);
    Label11 = textLabel(tab3, QStringLiteral("Utility"), designFont(QStringLiteral("Tahoma"), 8.25, true),
                        QColor(0x80, 0, 0));
    setTwipsGeometry(Label11, 1560, 600, 4620, 300);
    const QSize picSize(px(1320), px(1320));
    for (int k = 1; k <= int(m_variant.items.size()); ++k) {
        auto *pic = new QLabel(tab3);
        pic->setPixmap(itemPicture(k, m_variant.items.at(k - 1).caption, picSize));
        setTwipsGeometry(pic, 120, 600, 1320, 1320);
        pic->hide();
        Image2.append(pic);
    }
    Text2 = lockedText(tab3);
    setTwipsGeometry(Text2, 1560, 960, 4620, 3300);

    // --- Tabs 4 and 5 ---
    auto *tab4 = new QWidget;
    SSTab1->addTab(tab4, QStringLiteral("Using Kavro"));
    Text3 = lockedText(tab4);
    setTwipsGeometry(Text3, 120, 120, 6060, 4140);
    auto *tab5 = new QWidget;
    SSTab1->addTab(tab5, QStringLiteral("Notes"));
    Text4 = lockedText(tab5);
    setTwipsGeometry(Text4, 120, 120, 6060, 4140);

    // The tab control, the text boxes and Frame2 take the dialog's ground.
    const QColor ground = palette().color(QPalette::Window);
    for (QWidget *w : std::initializer_list<QWidget *>{SSTab1, Text1, Text2, Text3, Text4, Frame2}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, ground);
        p.setColor(QPalette::Window, ground);
        w->setPalette(p);
    }

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &PrgInfo::tick);
}

void PrgInfo::PlaceOnTop()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    move(150, 50);
}

void PrgInfo::ReadTexts()
{
    itemTexts.clear();
    for (const PrgInfoItem &it : m_variant.items)
        itemTexts << it.text;
    featuredText = itemTexts.value(m_variant.featuredItem - 1);
    page4Text = m_variant.pageText4;
    page5Text = m_variant.pageText5;
}

void PrgInfo::FillProgramList()
{
    ImageCombo1->clear();
    for (int k = 1; k <= int(m_variant.items.size()); ++k) {
        const QString &caption = m_variant.items.at(k - 1).caption;
        ImageCombo1->addItem(QIcon(itemIcon(k)), caption, caption);
    }
    ImageCombo1->setCurrentIndex(m_variant.selectedItem - 1);
    ImageCombo1_Click();
}

void PrgInfo::ImageCombo1_Click()
{
    for (QLabel *pic : Image2)
        pic->hide();
    const int k = ImageCombo1->currentIndex() + 1;
    if (k < 1 || k > Image2.size())
        return;
    Image2.at(k - 1)->show();
    const QString caption = ImageCombo1->currentText();
    Label10->setText(caption);
    Label11->setText(QStringLiteral("Utility of ") + caption + QStringLiteral(":"));
    Text2->setPlainText(itemTexts.value(k - 1));
}

bool introVideoPlays()
{
    const QFileInfo info(introVideoPath());
    return info.exists() && info.size() == IntroVideoLength;
}

void PrgInfo::PlayIntroVideo()
{
    const QString path = introVideoPath();
    const QFileInfo info(path);
    if (!info.exists()) {
        Image8->show();
        MediaPlayer1->hide();
        return;
    }
    if (info.size() != IntroVideoLength)
        return;
    Image8->hide();
    MediaPlayer1->show();
    // The player is a module; without it the place stays empty.
    if (auto play = reinterpret_cast<PlayIntroVideoFunction>(moduleEntry(IntroVideoModule, PlayIntroVideoSymbol)))
        player = play(this, MediaPlayer1, path);
}

void PrgInfo::catchUpAnimation(qint64 elapsedMs)
{
    const int interval = Timer1->interval();
    if (elapsedMs <= 0 || interval <= 0)
        return;
    Timer1->stop();
    for (qint64 n = elapsedMs / interval; n > 0; --n)
        tick();
    QTimer::singleShot(int(interval - elapsedMs % interval), Timer1, [this] {
        tick();
        Timer1->start();
    });
}

void PrgInfo::tick()
{
    if (m_variant.label12Scrolls) {
        int left = twips(Label12->x()) - 100;
        if (left < -3000)
            left = 6300;
        Label12->move(px(left), Label12->y());
    }
    int k = -1;
    for (int i = 0; i < Image1.size(); ++i) {
        if (!Image1.at(i)->isHidden()) {
            k = i;
            break;
        }
    }
    if (k < 0)
        return;
    Image1.at(k)->hide();
    Image1.at((k + 1) % Image1.size())->show();
}

bool PrgInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == Cloze) {
            QPalette p = Label1_0->palette();
            p.setColor(QPalette::WindowText, QColor(255, 15, 0));
            Label1_0->setPalette(p);
            QFont f = Cloze->font();
            f.setBold(true);
            Cloze->setFont(f);
        } else if (watched == Image7) {
            Image7->hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PrgInfo::bareSurfaceHover()
{
    QPalette p = Label1_0->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
    Label1_0->setPalette(p);
    QFont f = Cloze->font();
    f.setBold(false);
    Cloze->setFont(f);
    QPalette fp = Frame2->palette();
    fp.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    Frame2->setPalette(fp);
    Image7->show();
}

void PrgInfo::mouseMoveEvent(QMouseEvent *event)
{
    bareSurfaceHover();
    QWidget::mouseMoveEvent(event);
}

void PrgInfo::mousePressEvent(QMouseEvent *event)
{
    // Only a click on the dialog's own surface hides it: a click that a
    // label or a tab page passes on (they take no clicks themselves) arrives
    // here too and must leave the dialog open.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        hide();
    QWidget::mousePressEvent(event);
}

void PrgInfo::closeEvent(QCloseEvent *event)
{
    if (!m_variant.hasCloseBox) {
        // No close box: only Cloze and a click hide it.
        event->ignore();
        hide();
        return;
    }
    event->accept();
    if (player)
        QMetaObject::invokeMethod(player, "stop");
    deleteLater();
    if (g_info == this)
        g_info = nullptr;
}

PrgInfo *prgInfoWindow()
{
    return g_info;
}

PrgInfo *prgInfoLoad(const PrgInfoVariant &variant)
{
    if (!g_info)
        g_info = new PrgInfo(variant);
    return g_info;
}

PrgInfo *showPrgInfo(const PrgInfoVariant &variant)
{
    PrgInfo *w = prgInfoLoad(variant);
    w->show();
    w->raise();
    return w;
}

WindowRegistry::Entry prgInfoEntry(const PrgInfoVariant &variant)
{
    return {[variant]() -> QWidget * { return prgInfoLoad(variant); }, []() -> QWidget * { return prgInfoWindow(); },
            {}, [variant] { showPrgInfo(variant); }, {}, {}};
}

void unloadPrgInfo()
{
    if (g_info) {
        PrgInfo *w = g_info;
        g_info = nullptr;
        w->hide();
        w->deleteLater();
    }
}

}  // namespace suite::dialogs
