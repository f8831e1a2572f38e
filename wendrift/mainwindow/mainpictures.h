#pragma once

// The pictures of the hub, drawn rather than loaded: the cable beside the
// options and the frames of the turning icon.

#include "shared/ui/controls.h"

#include <QList>
#include <QPixmap>
#include <QSize>

namespace wendrift::mainpictures {

inline constexpr int IconFrames = 11;
inline constexpr const char *iconFrameNames[IconFrames] = {"icon0", "icon1", "icon2", "icon3", "icon4", "icon5",
                                                           "icon6", "icon7", "icon8", "icon9", "icon10"};

QPixmap cablePicture(const QSize &size);           // Image1: three cores in their sheath
QPixmap iconFrame(int frame, const QSize &size);  // Image4: frame 0..10 of the turning icon

// The pictures the hub shows as it starts, at the sizes it shows them:
// "cable", "icon0".."icon10".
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

}  // namespace wendrift::mainpictures
