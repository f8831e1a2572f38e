#pragma once

// The shared state of Caldrimont's bill side.

#include "shared/core/connection.h"

#include <memory>

namespace caldrimont {

// The bill side's database connection as the exit routine sees it. The bill
// module owns the real connection and installs an object of this kind in
// BillConnection when it creates the connection; no object means the
// database was never connected.
using BillConnectionHandle = suite::ClosableConnection;
extern std::shared_ptr<BillConnectionHandle> BillConnection;


// Puts the bill side's state back to its process-start value.
void resetBillState();

}  // namespace caldrimont
