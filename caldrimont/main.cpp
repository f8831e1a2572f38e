#include "shared/ui/application.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    suite::initProgram(QStringLiteral("Caldrimont"), QStringLiteral("Caldrimont"));
    suite::installTerminationHandler({});

    QWidget window;
    window.setWindowTitle(QStringLiteral(" Most Economical Conductor Selection"));
    window.resize(794, 553);
    window.show();
    return app.exec();
}
