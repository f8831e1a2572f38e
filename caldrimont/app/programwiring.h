#pragma once

// Ties Caldrimont's windows together: every window of the program goes into
// the window registry under its name, through which the windows reach one
// another. The program runs it once its main window exists; tests of the
// whole program run it the same way.

namespace caldrimont {

class Main;

void wireProgram(Main *main);

}  // namespace caldrimont
