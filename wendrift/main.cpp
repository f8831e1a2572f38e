// Wendrift: power-cable calculations. The program starts with its main
// window, which records the session, fills the cable tables and is the hub of
// every other window; every way out ends it through EndProgram.

#include "shared/ui/application.h"
#include "wendrift/app/programwiring.h"
#include "wendrift/mainwindow/maincablewindow.h"
#include "wendrift/registry/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    suite::initProgram(QStringLiteral("Wendrift"), QStringLiteral("Wendrift"));
    // A request of the system to end the program ends it the way its own
    // exit does: the session is logged.
    suite::installTerminationHandler([] { wendrift::EndProgram(); });

    auto *main = new wendrift::MainCable;
    wendrift::wireProgram(main);
    main->startUp();
    const int code = app.exec();
    delete main;
    return code;
}
