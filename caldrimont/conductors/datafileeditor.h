#pragma once

// The file side of the conductor data-file editor: a data file read line by
// line into the viewer's text and the viewer's text written back. Text only:
// nothing here checks or includes what it shows.

#include <QString>

namespace caldrimont {

// Every line of the file followed by CR LF (an empty file gives an empty
// text). Throws suite::RuntimeError (53 not found, 75 unreadable).
QString readDataFileText(const QString &path);

// Creates the file anew with `text` (line ends as CR LF) followed by one more
// CR LF, in Latin-1. A file marked read-only (no write permission at all) is
// refused with error 75 even where the user could override the mark, so a
// protected data file is never replaced behind the user's back; 76 when the
// folder does not exist.
void writeDataFileText(const QString &path, const QString &text);

// The question after a refused save, and the label text of an empty viewer.
QString readOnlyQuestion();
QString noFileLabel();

}  // namespace caldrimont
