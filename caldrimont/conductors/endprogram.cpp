#include "caldrimont/conductors/programexit.h"
#include "caldrimont/hub.h"

// Caldrimont's own exit: its log, its session facts and its bill database.
// Kept apart from the routine itself so that the other programs link the
// routine without this program's state.
namespace caldrimont {

void EndProgram()
{
    endSession(caldrimontExit(), SessionFacts{SessionCount, SessionStart}, BillConnection.get(), hub::showMain);
}

}  // namespace caldrimont
