#pragma once

// The pictures of the main window, drawn rather than loaded: the three
// pictures of the picture area, the two black panels and their animated
// phasor icons, the small pictures beside the buttons and the toolbar icons.

#include <QPixmap>
#include <QSize>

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

}  // namespace pelltrax::mainpictures
