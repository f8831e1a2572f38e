#pragma once

namespace wendrift {

class MainCable;

// Fills the window registry with every window of the program, the hub
// `main` among them. main.cpp and whole-program tests call it.
void wireProgram(MainCable *main);

}  // namespace wendrift
