// Pelltrax: transformer calculations. The program starts with its main
// window, which runs the start-up sequence and is the hub of every other
// window; every way out ends it through EndProgram.

#include "pelltrax/app/programwiring.h"
#include "pelltrax/mainwindow/mainwindow.h"
#include "pelltrax/registry/program.h"
#include "shared/ui/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    suite::initProgram(QStringLiteral("Pelltrax"), QStringLiteral("Pelltrax"));
    // A request of the system to end the program ends it the way its own
    // exit does: the session is logged.
    suite::installTerminationHandler([] { pelltrax::EndProgram(); });

    auto *main = new pelltrax::MainT;
    pelltrax::wireProgram(main);
    main->startUp();
    const int code = app.exec();
    delete main;
    return code;
}
