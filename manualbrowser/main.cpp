#include "shared/ui/application.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    suite::initProgram(QStringLiteral("Kavro Technology"), QStringLiteral("Kavro Technology"));
    suite::installTerminationHandler({});

    QWidget window;
    window.setWindowTitle(QStringLiteral("Technology behind KAVRO for OHLs, Cables and Transformers"));
    window.resize(794, 553);
    window.show();
    return app.exec();
}
