#include "shared/ui/application.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    suite::initProgram(QStringLiteral("Pelltrax"), QStringLiteral("Pelltrax"));
    suite::installTerminationHandler({});

    QWidget window;
    window.setWindowTitle(QStringLiteral(" Pelltrax / Load Analysis"));
    window.resize(794, 553);
    window.show();
    return app.exec();
}
