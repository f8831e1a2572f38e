// The main window's start pictures, kept from the build.

#include "caldrimont/mainwindow/mainpictures.h"

namespace caldrimont::mainpictures {

QPixmap startPicture(const char *name)
{
    return suite::controls::keptPicture(keptStartPictures(), startPictures(), name);
}

}  // namespace caldrimont::mainpictures
