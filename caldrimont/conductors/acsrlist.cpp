#include "caldrimont/conductors/acsrlist.h"

namespace caldrimont {
void FillConductorList() {}
}  // namespace caldrimont
