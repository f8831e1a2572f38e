#pragma once

// The picture of one vector group: the phasors of the high-voltage winding
// on the left, those of the low-voltage winding on the right turned on by
// the group's clock hours, each as its connection (a triangle for a delta,
// three lines from the neutral for a star), with the clock between them.

#include "pelltrax/connections/vectorgroups.h"

#include <QImage>
#include <QSize>

namespace pelltrax {

QImage vectorDiagram(const VectorGroup &group, const QSize &size);

}  // namespace pelltrax
