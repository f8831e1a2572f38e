#pragma once

#include "shared/ui/registry.h"
#include "shared/ui/windowlayer.h"

// Readme: the viewer of the feature description, local HTML pages installed
// with the program. Every opening starts at the start page; the menu offers
// Exit (where the program has it), Home, Refresh, Stop and About.

#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;
class QTextBrowser;

namespace suite::dialogs {

struct ReadmeVariant {
    QString startPage;  // relative to the program folder
    QString caption;
    bool hasExit = true;
    bool centred = false;
    std::function<void()> onExit;   // the program's EndProgram
    std::function<void()> onHome;   // shows the program's main window
    std::function<void()> onAbout;  // shows prginfo
};

ReadmeVariant caldrimontReadme();  // "html/index.html"; the callbacks are the caller's to fill
ReadmeVariant pelltraxReadme();    // "PelltraxHTML/index.html", no Exit, centred

class Readme : public QMainWindow {
    Q_OBJECT
public:
    explicit Readme(const ReadmeVariant &variant, QWidget *parent = nullptr);

    const ReadmeVariant &variant() const { return m_variant; }
    QString startPagePath() const;

    // Navigates the browser to the start page.
    void Form_Load();

    QTextBrowser *WebBrowser1 = nullptr;
    QAction *Exitz = nullptr, *Home = nullptr, *Refresh = nullptr, *Stop = nullptr, *Aboutz = nullptr;

    // How many times the start page has been requested (the first opening
    // requests it twice: the load and the explicit call).
    int startPageRequests() const { return m_requests; }
    bool stopped() const { return m_stopped; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void goHome();
    ReadmeVariant m_variant;
    int m_requests = 0;
    bool m_stopped = false;
};

// The one viewer of the program: showReadme calls Form_Load (loading the
// window first, which requests the start page once more) and shows it.
Readme *readmeWindow();
Readme *showReadme(const ReadmeVariant &variant);
// Loads the viewer (its load requests the start page) without showing it.
Readme *loadReadme(const ReadmeVariant &variant);
// The registry's entry of the viewer: its formLoad requests the start page
// again; its show brings it in front as it stands. The variant is asked for
// anew on every request, since its links reach the program's registry.
WindowRegistry::Entry readmeEntry(std::function<ReadmeVariant()> variant);

}  // namespace suite::dialogs
