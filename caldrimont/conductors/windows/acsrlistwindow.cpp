#include "caldrimont/conductors/windows/acsrlistwindow.h"

#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/app/windownames.h"
#include "shared/ui/controls.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

namespace caldrimont {

namespace {
// The picture of the close button: a check mark, the window's only command.
QPixmap closePicture()
{
    QPixmap pm(22, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath path;
    path.moveTo(4, 8);
    path.lineTo(9, 13);
    path.lineTo(18, 3);
    p.drawPath(path);
    return pm;
}
}  // namespace

AcsrList::AcsrList(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(windowname::acsrList);
    setWindowTitle(QStringLiteral("Current List of conductors"));
    suite::setFixedTwipsSize(this, 3915, 6660);
    move(suite::px(240), suite::px(480));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setFont(suite::controls::captionFont());
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, QColor(0, 0, 255));
    Text1->setPalette(pal);
    Text1->document()->setDocumentMargin(2);
    suite::setTwipsGeometry(Text1, 90, 120, 3690, 6015);
    Text1->viewport()->installEventFilter(this);

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(suite::controls::captionFont());
    Command1->setIcon(QIcon(closePicture()));
    Command1->setIconSize(QSize(22, 16));
    Command1->setToolTip(QStringLiteral("Close the list"));
    suite::setTwipsGeometry(Command1, 1395, 6225, 975, 375);
    suite::addHoverFeedback(Command1, {QColor(), suite::vbColor(0x00C0E0FF)});
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

void AcsrList::setListText(const QString &text)
{
    m_text = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text1->setPlainText(shown);
}

bool AcsrList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

namespace {
// The list as last filled in, for a window built after the filling.
std::optional<QString> g_listText;
}  // namespace

suite::WindowSlot<AcsrList> &acsrListSlot()
{
    static suite::WindowSlot<AcsrList> slot([] {
        auto *w = new AcsrList;
        if (g_listText)
            w->setListText(*g_listText);
        return w;
    });
    return slot;
}

AcsrList *acsrList() { return acsrListSlot().load(); }

void showConductorList()
{
    acsrListSlot().show();
    FillConductorList();
}

void FillConductorList()
{
    // Start-up fills the list in without building the window: it is built
    // with this text when first used.
    g_listText = conductorListText(CondTable);
    if (AcsrList *w = acsrListSlot().get())
        w->setListText(*g_listText);
}

suite::WindowRegistry::Entry acsrListEntry()
{
    suite::WindowRegistry::Entry e{[]() -> QWidget * { return nullptr; }, {}, {}, [] { showConductorList(); }, {}, {}};
    e.update = [](const QVariant &) { FillConductorList(); };
    return e;
}

}  // namespace caldrimont
