#pragma once

#include <QString>

namespace suite {

// The folder of the four programs, with their data files and logs. It is the
// folder of the running executable unless the environment variable
// KAVRO_PROGRAM_FOLDER names another (tests point it at a temporary folder).
namespace folders {
QString programFolder();
void setProgramFolder(const QString &path);  // empty: back to the default

// A file name inside the program folder, as an absolute path.
QString inProgramFolder(const QString &fileName);

// "Results" under the program folder, created when missing.
QString resultsFolder();
QString inResults(const QString &fileName);

// The folder of the tariff files: "system" inside the program folder, created
// when missing.
QString systemPath();
}  // namespace folders

}  // namespace suite
