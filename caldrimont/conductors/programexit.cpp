#include "caldrimont/conductors/programexit.h"

namespace caldrimont {
void EndProgram() {}
}  // namespace caldrimont
