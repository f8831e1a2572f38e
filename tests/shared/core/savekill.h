#pragma once

#include <QByteArray>

namespace suite::test {

// One of the two contents that the save-kill helper writes in turn: `size`
// bytes of lines that name their generation, so that a mix of the two is
// seen at once.
inline QByteArray saveKillContent(int generation, int size)
{
    const QByteArray line = generation == 0 ? QByteArray("old content, line of generation 0\r\n")
                                            : QByteArray("NEW CONTENT; LINE OF GENERATION 1\r\n");
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() < size)
        bytes += line;
    bytes.truncate(size);
    return bytes;
}

}  // namespace suite::test
