#pragma once

// The last item of the cable files: a quoted grid text whose row breaks are
// line ends inside the quotes, read line by line up to its closing quote.

#include "shared/core/textfile.h"

#include <optional>

namespace wendrift {

// Nothing when the file ends before the item or its closing quote.
std::optional<QString> readQuotedGridText(suite::ItemReader &reader);

// The first item that a quoted file cannot keep (it holds a double quote),
// or nothing.
std::optional<QString> unquotableItem(const QStringList &items);

// The items written one to a line, each in double quotes.
QByteArray quotedItemsBytes(const QStringList &items);

// Why a file was not written: an item holds a double quote.
QString doubleQuoteRefusal(const QString &item);

// The bytes of a quoted file, or why it cannot be written (an item with a
// double quote would end early and make the file unreadable).
struct QuotedFileBytes {
    QByteArray bytes;
    QString refusal;
};
QuotedFileBytes quotedFileBytes(const QStringList &items);

}  // namespace wendrift
