#pragma once

// Opens a document with the desktop's spreadsheet program (LibreOffice
// Calc), started by its absolute path without a shell. Tests put an opener
// of their own in its place, as they do with the exit.

#include <QString>
#include <functional>

namespace pelltrax {

using DocumentOpener = std::function<bool(const QString &path)>;

// Whether the program started with the document.
bool openInSpreadsheet(const QString &path);
// An empty opener puts the real one back.
void setDocumentOpener(DocumentOpener opener);

}  // namespace pelltrax
