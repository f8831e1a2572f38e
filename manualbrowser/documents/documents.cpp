/*
 * Joins prefix, source name and suffix; whether the resource exists goes unchecked.
 */
#include "manualbrowser/documents/documents.h"

namespace manualbrowser {

QString documentResource(const ManualDocument &document)
{
    return QStringLiteral(":/manual/") + document.source + QStringLiteral(".pdf");
}

}  // namespace manualbrowser
