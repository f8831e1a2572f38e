#include "shared/dialogs/readme.h"

#include "shared/core/programfolder.h"
#include "shared/ui/window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

namespace suite::dialogs {

namespace {
QPointer<Readme> g_readme;
}

ReadmeVariant caldrimontReadme()
{
    ReadmeVariant v;
    v.startPage = QStringLiteral("html/index.html");
    v.caption = QStringLiteral("Transmission Lines, Software utility description");
    v.hasExit = true;
    v.centred = false;
    return v;
}

ReadmeVariant pelltraxReadme()
{
    ReadmeVariant v;
    v.startPage = QStringLiteral("PelltraxHTML/index.html");
    v.caption = QStringLiteral("Transformers, Software utility description");
    v.hasExit = false;
    v.centred = true;
    return v;
}

Readme::Readme(const ReadmeVariant &variant, QWidget *parent) : QMainWindow(parent), m_variant(variant)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(m_variant.caption);

    QMenuBar *bar = menuBar();
    if (m_variant.hasExit)
        Exitz = bar->addAction(QStringLiteral("E&xit"));
    Home = bar->addAction(QStringLiteral("&Home"));
    Refresh = bar->addAction(QStringLiteral("&Refresh"));
    Stop = bar->addAction(QStringLiteral("&Stop"));
    Aboutz = bar->addAction(QStringLiteral("&About"));

    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setOpenExternalLinks(false);
    WebBrowser1->setOpenLinks(true);
    setCentralWidget(WebBrowser1);
    // The browser fills the window below the menu bar: 11700 x 7935 twips.
    const QSize client(px(11700), px(7935) + bar->sizeHint().height());
    setFixedSize(client);
    if (m_variant.centred) {
        if (const QScreen *s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - rect().center());
    }

    if (Exitz)
        connect(Exitz, &QAction::triggered, this, [this] {
            if (m_variant.onExit)
                m_variant.onExit();
        });
    connect(Home, &QAction::triggered, this, &Readme::goHome);
    connect(Refresh, &QAction::triggered, this, &Readme::Form_Load);
    connect(Stop, &QAction::triggered, this, [this] { m_stopped = true; });
    connect(Aboutz, &QAction::triggered, this, [this] {
        if (m_variant.onAbout)
            m_variant.onAbout();
    });

    // The load handler.
    Form_Load();
}

QString Readme::startPagePath() const
{
    return QDir(folders::programFolder()).filePath(m_variant.startPage);
}

void Readme::Form_Load()
{
    ++m_requests;
    m_stopped = false;
    const QString path = startPagePath();
    if (QFileInfo::exists(path)) {
        WebBrowser1->clearHistory();
        WebBrowser1->setSource(QUrl::fromLocalFile(path));
    } else {
        // The browser's own word for a page that is not there.
        WebBrowser1->setHtml(QStringLiteral("<h3>This page cannot be displayed</h3><p>The page %1 was not found.</p>")
                                 .arg(path.toHtmlEscaped()));
    }
}

void Readme::goHome()
{
    if (m_variant.onHome)
        m_variant.onHome();
    m_stopped = true;
    hide();
}

void Readme::closeEvent(QCloseEvent *event)
{
    goHome();
    event->accept();  // then the window unloads
    if (g_readme == this)
        g_readme = nullptr;
}

Readme *readmeWindow()
{
    return g_readme;
}

Readme *loadReadme(const ReadmeVariant &variant)
{
    if (!g_readme)
        g_readme = new Readme(variant);
    return g_readme;
}

WindowRegistry::Entry readmeEntry(std::function<ReadmeVariant()> variant)
{
    return {[variant]() -> QWidget * { return loadReadme(variant()); }, []() -> QWidget * { return readmeWindow(); },
            [variant] { loadReadme(variant())->Form_Load(); }, [variant] { showInFront(loadReadme(variant())); }, {},
            {}};
}

Readme *showReadme(const ReadmeVariant &variant)
{
    loadReadme(variant);
    g_readme->Form_Load();
    g_readme->show();
    g_readme->raise();
    return g_readme;
}

}  // namespace suite::dialogs
