#include "caldrimont/state/billstate.h"

namespace caldrimont {

std::shared_ptr<BillConnectionHandle> BillConnection;

void resetBillState() { BillConnection.reset(); }

}  // namespace caldrimont
