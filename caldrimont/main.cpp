// Caldrimont: overhead lines, energy audit and the electricity-bill database.
// The program starts with its main window, which runs the start-up sequence
// and is the hub of every other window.

#include "caldrimont/app/programwiring.h"
#include "caldrimont/mainwindow/mainwindow.h"
#include "caldrimont/registry/program.h"
#include "shared/exit/programexit.h"
#include "shared/ui/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    suite::initProgram(QStringLiteral("Caldrimont"), QStringLiteral("Caldrimont"));
    // A request of the system to end the program ends it the way its own
    // exit does: the session is logged and the bill database closed. Should
    // that fail, the program still ends, since the system asked it to.
    suite::installTerminationHandler([] {
        caldrimont::EndProgram();
        if (!suite::programEnding())
            QCoreApplication::exit(0);
    });

    auto *main = new caldrimont::Main;
    caldrimont::wireProgram(main);
    main->startUp();
    const int code = app.exec();
    delete main;
    return code;
}
