// Saves one file over and over until it is killed, alternating between two
// contents, so that a test can kill it at any moment and look at what is left.
//   savekill_helper <kind> <path> <bytes>
// The kind names the way of saving; the contents are those of
// saveKillContent(generation, bytes).

#include "shared/core/textfile.h"
#include "tests/shared/core/savekill.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

int main(int argc, char **argv)
{
    const std::map<std::string, std::function<void(const QString &, const QByteArray &)>> kinds = {
        {"whole", [](const QString &path, const QByteArray &bytes) { suite::saveWholeFile(path, bytes); }},
    };
    if (argc != 4 || !kinds.count(argv[1])) {
        std::fprintf(stderr, "usage: savekill_helper whole <path> <bytes>\n");
        return 2;
    }
    const auto &save = kinds.at(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    const int size = std::atoi(argv[3]);
    const QByteArray contents[2] = {suite::test::saveKillContent(0, size), suite::test::saveKillContent(1, size)};
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (unsigned i = 1;; ++i)
        save(path, contents[i % 2]);
}
