// Writes the seven definition pictures of the factor window into the
// folder given as its one argument.

#include "pelltrax/factors/definitionpictures.h"

#include "shared/ui/application.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    suite::installFontSubstitutions();
    if (argc != 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QList<pelltrax::Definition> &list = pelltrax::definitions();
    for (int i = 0; i < list.size(); ++i) {
        const QString path = folder.filePath(list.at(i).file.section(QLatin1Char('/'), 1));
        if (!pelltrax::definitionPicture(i).save(path, "BMP"))
            return 1;
    }
    return 0;
}
