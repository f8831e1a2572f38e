#pragma once

// Where the program carries each of the manual's documents.

#include "manualbrowser/manual/manual.h"

#include <QString>

namespace manualbrowser {

// The resource path of a document's PDF (":/manual/<source>.pdf").
QString documentResource(const ManualDocument &document);

}  // namespace manualbrowser
