/*
 * Keeps one Session per process, constructed when first asked for.
 */
#include "caldrimont/state/session.h"

namespace caldrimont {

Session &session()
{
    static Session s;
    return s;
}

}  // namespace caldrimont
