// Kavro Technology: the suite's technical manual. One window, the topic list
// beside the 16 documents the program carries; closing it ends the program.

#include "manualbrowser/app/programwiring.h"
#include "manualbrowser/window/kavroacrobswindow.h"
#include "manualbrowser/window/program.h"
#include "shared/ui/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    suite::initProgram(QStringLiteral("Kavro Technology"), QStringLiteral("Kavro Technology"));
    suite::installTerminationHandler({});

    auto *main = new manualbrowser::frmKavroAcrobs;
    manualbrowser::wireProgram(main);
    manualbrowser::windows().formLoad(manualbrowser::windowname::Main);
    main->showMaximized();
    const int code = app.exec();
    delete main;
    return code;
}
