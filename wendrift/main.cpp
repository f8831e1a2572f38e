#include "shared/ui/application.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    suite::initProgram(QStringLiteral("Wendrift"), QStringLiteral("Wendrift"));
    suite::installTerminationHandler({});

    QWidget window;
    window.setWindowTitle(QStringLiteral("Cables Main Option Window"));
    window.resize(794, 553);
    window.show();
    return app.exec();
}
