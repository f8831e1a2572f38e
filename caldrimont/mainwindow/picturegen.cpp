// Draws the main window's start pictures during the build and writes them as
// C++ (the kept pictures of startPicture).

#include "caldrimont/mainwindow/mainpictures.h"

int main(int argc, char *argv[])
{
    return suite::controls::writeKeptPictures(argc, argv, "caldrimont::mainpictures::keptStartPictures",
                                              caldrimont::mainpictures::startPictures);
}
