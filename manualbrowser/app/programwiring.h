#pragma once

namespace manualbrowser {

class frmKavroAcrobs;

// Fills the window registry with the program's windows, the browser `main`
// among them. main.cpp and whole-program tests call it.
void wireProgram(frmKavroAcrobs *main);

}  // namespace manualbrowser
