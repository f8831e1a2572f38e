// The reference of the start-up figures: an empty Qt Widgets program of one
// window with a menu, 13 labels and a status bar, measured the way the
// suite's programs are (shared/ui/idlereport.h, reportWhenIdle).

#include "shared/ui/idlereport.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    suite::reportWhenIdle();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    auto *central = new QWidget(&window);
    for (int i = 0; i < 13; ++i)
        (new QLabel(QStringLiteral("Label %1").arg(i + 1), central))->move(10, 10 + 22 * i);
    window.setCentralWidget(central);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(480, 360);
    window.show();
    return app.exec();
}
