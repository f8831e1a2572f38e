#include "caldrimont/conductors/editorstate.h"

namespace caldrimont {

const std::array<QString, 10> EditorState::NameSuffixes{QString(),          QStringLiteral("1"), QStringLiteral("2"),
                                                        QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                                        QString(),          QString(),           QString(),
                                                        QString()};

QString nameSuffix(int enterCount)
{
    const auto &suffixes = EditorState::NameSuffixes;
    if (enterCount < 0 || enterCount >= int(suffixes.size()))
        return QString();
    return suffixes[std::size_t(enterCount)];
}

}  // namespace caldrimont
