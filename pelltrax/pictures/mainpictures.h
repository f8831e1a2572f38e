#pragma once

// The pictures of the program's windows, drawn rather than loaded. The main
// window: the three pictures of the picture area, the two black panels and
// their animated phasor icons, the small pictures beside the buttons and the
// toolbar icons. The work windows: the pictures listed after them.

#include "shared/ui/controls.h"

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStringList>

namespace pelltrax::mainpictures {

QPixmap titlePicture(const QSize &size);     // Picture1: a core-type transformer under the title
QPixmap windingsPicture(const QSize &size);  // Picture4: the two windings on their core
QPixmap phasorPicture(const QSize &size);    // Picture3: delta and star phasors
QPixmap panelBackground(const QSize &size, int panel);  // Frame3 (0), Frame4 (1)
// The icons of the four stacks (0..3), three steps each (0..2): a phasor
// turning by 120 degrees a step.
QPixmap stackIcon(int stack, int step, const QSize &size);
QPixmap coilPicture(const QSize &size);   // Image1
QPixmap infoPicture(const QSize &size);   // Image4: opens the program information
QPixmap releaseBadge(const QSize &size);  // Image3
QPixmap aboutBadge(const QSize &size);    // Image2: opens the program information
QPixmap toolbarIcon(int index);           // 1..7, 20 x 20

// The pictures the main window shows as it starts, at the sizes it shows
// them: "toolbar1".."toolbar7", "title", "panel0", "panel1", "stack<s><k>"
// (stack s, step k), "coil", "info", "aboutBadge", "releaseBadge".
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

// A question mark on a disc: opens the help.
QPixmap helpPicture(const QSize &size);
// A core-type transformer: its core with a winding pair on each limb.
QPixmap transformerPicture(const QSize &size);
// A delta winding beside a star winding on black, the three phases red,
// yellow and blue moved on by `step` (0..2) phases.
QPixmap deltaStarFrame(const QSize &size, int step);
// A round arrow, clockwise or anticlockwise.
QPixmap turnArrow(const QSize &size, bool clockwise);
// A straight arrow pointing right or left.
QPixmap sideArrow(const QSize &size, bool right);
// A small marker laid over a picture's corner.
QPixmap markerPicture(const QSize &size);
// The teal panel under a calculation's result: its words from the top, and
// the request to press Execute.
QPixmap resultPanel(const QSize &size, const QStringList &words);
// The formula of the winding temperature by the resistance method.
QPixmap windingFormula(const QSize &size);
// The delta network (corners A, B, C) or the star network (N and legs a, b, c).
QPixmap networkPicture(const QSize &size, bool delta);
}  // namespace pelltrax::mainpictures
