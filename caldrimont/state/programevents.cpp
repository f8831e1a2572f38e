/*
 * Builds the shared announcer on first call; later calls return it.
 */
#include "caldrimont/state/programevents.h"

namespace caldrimont {

ProgramEvents &programEvents()
{
    static ProgramEvents s;
    return s;
}

}  // namespace caldrimont
