#pragma once

// The pictures of the factor window: its title page and the seven
// definitions, which the build writes into "Definitions" in the program
// folder.

#include <QImage>
#include <QList>
#include <QString>

namespace pelltrax {

struct Definition {
    QString caption;  // the option's caption: "Form Factor"
    QString file;     // under the program folder: "Definitions/FormFactor.bmp"
};
const QList<Definition> &definitions();

// 512 x 900, white with a framed heading.
QImage definitionsTitlePage();
// The picture of definition `index` (0..6).
QImage definitionPicture(int index);

}  // namespace pelltrax
