/*
 * Writes texts as quoted items, one to a line, and reads back a grid text that spans several
 * lines. A double quote inside an item would look like its end, so quotedFileBytes searches for
 * one first and gives either bytes or a refusal. After a successful read the reader stands behind
 * the line with the closing quote.
 */
#include "wendrift/sizing/quotedfile.h"

namespace wendrift {

std::optional<QString> readQuotedGridText(suite::ItemReader &reader)
{
    if (reader.atEnd())
        return std::nullopt;
    QString line = reader.readLine();
    if (!line.startsWith(QLatin1Char('"')))
        return std::nullopt;
    // The opening quote goes before the loop tests for a closing one, or a line holding just that
    // quote would count as both.
    line.remove(0, 1);
    QStringList lines;
    while (!line.endsWith(QLatin1Char('"'))) {
        lines << line;
        if (reader.atEnd())
            return std::nullopt;
        line = reader.readLine();
    }
    line.chop(1);
    lines << line;
    // Line ends inside the quotes become single carriage returns, the row break of the grid text.
    return lines.join(QLatin1Char('\r'));
}

std::optional<QString> unquotableItem(const QStringList &items)
{
    for (const QString &item : items) {
        if (item.contains(QLatin1Char('"')))
            return item;
    }
    return std::nullopt;
}

QByteArray quotedItemsBytes(const QStringList &items)
{
    suite::TextFileWriter file;
    for (const QString &item : items)
        file.line(suite::DataLine().text(item));
    return file.bytes();
}

QString doubleQuoteRefusal(const QString &item)
{
    return QStringLiteral("A text holds a double quote (\"), which the file cannot keep:") +
           QStringLiteral("\r\n") + item.left(60) + QStringLiteral("\r\nRemove it and save again.");
}

QuotedFileBytes quotedFileBytes(const QStringList &items)
{
    QuotedFileBytes out;
    if (const std::optional<QString> bad = unquotableItem(items))
        out.refusal = doubleQuoteRefusal(*bad);
    else
        out.bytes = quotedItemsBytes(items);
    return out;
}

}  // namespace wendrift
