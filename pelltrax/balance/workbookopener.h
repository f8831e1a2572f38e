#pragma once

// Opens a document with the desktop's spreadsheet program (LibreOffice
// Calc), started by its absolute path without a shell. Tests put an opener
// of their own in its place, as they do with the exit.

#include <QString>
#include <functional>
#include <optional>

namespace pelltrax {

using DocumentOpener = std::function<bool(const QString &path)>;

// Whether the program started with the document.
bool openInSpreadsheet(const QString &path);
// An empty opener puts the real one back.
void setDocumentOpener(DocumentOpener opener);

// The user's copy of a shipped document in `folder`, so that working in it
// and saving never changes the shipped one: copied when it is not there yet,
// and kept, with what the user saved in it, when it is. Nothing when the copy
// cannot be made.
std::optional<QString> workingCopy(const QString &shipped, const QString &folder);

}  // namespace pelltrax
