#pragma once

// The pictures of the main window, drawn rather than loaded: the three title
// pictures, the small pictures beside the buttons, the strip of the moving
// label and the toolbar icons.

#include "shared/ui/controls.h"

#include <QList>
#include <QPixmap>
#include <QSize>

namespace caldrimont::mainpictures {

QPixmap titleBackground(const QSize &size);   // Picture1: under its captions
QPixmap linePicture(const QSize &size);       // Picture4: an overhead line
QPixmap conductorPicture(const QSize &size);  // Picture3: an ACSR conductor in section
QPixmap towerPicture(const QSize &size);      // Image1
QPixmap infoPicture(const QSize &size);       // Image4: opens the program information
QPixmap releaseBadge(const QSize &size);      // Image3
QPixmap aboutBadge(const QSize &size);        // Image2: opens the program information
QPixmap marqueeTrack(const QSize &size);      // Image6
QPixmap marqueeCover(const QSize &size);      // Image5
QPixmap toolbarIcon(int index);               // 1..7, 20 x 20

// The pictures the main window shows as it starts, at the sizes it shows
// them: "toolbar1".."toolbar7", "title", "info", "tower", "aboutBadge",
// "releaseBadge", "marqueeTrack", "marqueeCover".
QList<suite::controls::PictureRecipe> startPictures();
// The start pictures as the build drew them.
const suite::controls::KeptPictures &keptStartPictures();
// One of them, kept from the build where its drawing would give the same
// pixels, else drawn.
inline QPixmap startPicture(const char *name)
{
    static const QList<suite::controls::PictureRecipe> recipes = startPictures();
    return suite::controls::keptPicture(keptStartPictures(), recipes, name);
}

}  // namespace caldrimont::mainpictures
