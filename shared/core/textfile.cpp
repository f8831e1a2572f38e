#include "shared/core/textfile.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace suite {

PrintLine &PrintLine::zone(const QString &item)
{
    if (m_started) {
        // Last column used is m_text.size(); the next item needs one blank.
        const int needed = int(m_text.size()) + 2;
        int start = 1;
        while (start < needed)
            start += ZoneWidth;
        m_text += QString(start - 1 - int(m_text.size()), QLatin1Char(' '));
    }
    m_started = true;
    m_text += item;
    return *this;
}

PrintLine &PrintLine::zone(double number) { return zone(fileNumber(number)); }

PrintLine &PrintLine::adjacent(const QString &item)
{
    m_started = true;
    m_text += item;
    return *this;
}

PrintLine &PrintLine::adjacent(double number) { return adjacent(fileNumber(number)); }

PrintLine &PrintLine::tab(int column)
{
    m_started = true;
    if (column < 1)
        column = 1;
    if (m_text.size() >= column)  // already past: next line in the original; keep on this line
        return *this;
    m_text += QString(column - 1 - int(m_text.size()), QLatin1Char(' '));
    return *this;
}

PrintLine &PrintLine::spaces(int count)
{
    m_started = true;
    if (count > 0)
        m_text += QString(count, QLatin1Char(' '));
    return *this;
}

namespace {

// Whether the reader would take the bare text for something else: it skips
// blanks and empty lines before an item, ends an unquoted text at a comma,
// takes a leading quote as the start of a quoted text and a leading
// end-of-file mark as the end of the file.
bool needsQuotes(const QString &text)
{
    if (text.isEmpty() || text.contains(QLatin1Char(',')))
        return true;
    const QChar first = text.front();
    return first == QLatin1Char(' ') || first == QLatin1Char('\t') || first == QLatin1Char('"')
        || first == QChar(0x1A);
}

}  // namespace

QString textItem(const QString &text)
{
    if (!needsQuotes(text))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1Char('\''));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool canWriteAsItem(const QString &text)
{
    // A line end splits any item, a quoted text ends at its next quote, and
    // the file holds Windows-1252 bytes only.
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return false;
    if (needsQuotes(text) && text.contains(QLatin1Char('"')))
        return false;
    return fromWindows1252(toLatin1Bytes(text)) == text;
}

void DataLine::separate()
{
    if (m_any)
        m_line += QLatin1Char(',');
    m_any = true;
}

DataLine &DataLine::text(const QString &item)
{
    separate();
    m_line += QLatin1Char('"') + item + QLatin1Char('"');
    return *this;
}

DataLine &DataLine::number(double value)
{
    separate();
    m_line += fileNumberBare(value).trimmed();
    return *this;
}

QByteArray toLatin1Bytes(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 256) {
            out.append(char(u));
            continue;
        }
        // The typographic characters that Windows-1252 keeps in 0x80-0x9F.
        static const char16_t high[32] = {
            0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
            0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
            0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
        char mapped = '?';
        for (int i = 0; i < 32; ++i)
            if (high[i] == u)
                mapped = char(0x80 + i);
        out.append(mapped);
    }
    return out;
}

QString fromWindows1252(const QByteArray &bytes)
{
    static const char16_t high[32] = {
        0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
        0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out += (b >= 0x80 && b < 0xA0) ? QChar(high[b - 0x80]) : QChar(b);
    }
    return out;
}

namespace {

[[noreturn]] void raiseForWrite(const QString &path)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        raise(err::PathNotFound);
    raise(err::PathFileAccess);
}

}  // namespace

void saveWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        raiseForWrite(path);
    if (file.write(bytes) != bytes.size())
        raise(61);
    if (!file.commit())
        raiseForWrite(path);
}

void appendToFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Unbuffered: QFile refuses to resize while a write buffer it could not
    // flush is pending.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        raiseForWrite(path);
    // A write that fails part way (a full disk) is cut back off, so the file
    // never ends in half a line.
    const qint64 before = file.size();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.resize(before);
        raise(61);
    }
}

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.exists()) {
        const QFileInfo info(path);
        raise(info.absoluteDir().exists() ? err::FileNotFound : err::PathNotFound);
    }
    if (!file.open(QIODevice::ReadOnly))
        raise(err::PathFileAccess);
    return file.readAll();
}

TextFileWriter &TextFileWriter::line(const QString &text)
{
    m_bytes += toLatin1Bytes(text);
    m_bytes += "\r\n";
    return *this;
}

TextFileWriter &TextFileWriter::raw(const QString &text)
{
    m_bytes += toLatin1Bytes(text);
    return *this;
}

void TextFileWriter::save(const QString &path) const { saveWholeFile(path, m_bytes); }
void TextFileWriter::append(const QString &path) const { appendToFile(path, m_bytes); }

ItemReader::ItemReader(const QByteArray &bytes) : m_text(fromWindows1252(bytes)) {}

ItemReader ItemReader::fromFile(const QString &path) { return ItemReader(readWholeFile(path)); }

static bool isLineEnd(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

void ItemReader::skipBlanks()
{
    while (m_pos < m_text.size() && (m_text.at(m_pos) == QLatin1Char(' ') || m_text.at(m_pos) == QLatin1Char('\t')))
        ++m_pos;
}

bool ItemReader::atEnd() const
{
    for (qsizetype i = m_pos; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && !isLineEnd(c) && c != QChar(0x1A))
            return false;
    }
    return true;
}

// After an item: blanks, then one comma or one line end is consumed.
void ItemReader::skipSeparator()
{
    skipBlanks();
    if (m_pos >= m_text.size())
        return;
    const QChar c = m_text.at(m_pos);
    if (c == QLatin1Char(',')) {
        ++m_pos;
    } else if (c == QLatin1Char('\r')) {
        ++m_pos;
        if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\n'))
            ++m_pos;
    } else if (c == QLatin1Char('\n')) {
        ++m_pos;
    }
}

QString ItemReader::nextToken(bool numeric)
{
    // Only blanks and line ends left: the file has no more items.
    if (atEnd())
        raise(err::InputPastEnd);
    // Leading blanks are skipped; a line that holds nothing more is an empty
    // item, so that an emptied line of a file of one item a line does not
    // move every later item up one place.
    skipBlanks();
    if (m_text.at(m_pos) == QChar(0x1A))  // the end-of-file mark
        raise(err::InputPastEnd);
    if (isLineEnd(m_text.at(m_pos))) {
        skipSeparator();
        return QString();
    }

    QString token;
    const QChar first = m_text.at(m_pos);
    if (first == QLatin1Char('"')) {
        ++m_pos;
        while (m_pos < m_text.size() && m_text.at(m_pos) != QLatin1Char('"') && !isLineEnd(m_text.at(m_pos)))
            token += m_text.at(m_pos++);
        if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('"'))
            ++m_pos;
        // Anything up to the separator after the closing quote is dropped.
        while (m_pos < m_text.size() && m_text.at(m_pos) != QLatin1Char(',') && !isLineEnd(m_text.at(m_pos)))
            ++m_pos;
    } else if (numeric) {
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('\t') || isLineEnd(c))
                break;
            token += c;
            ++m_pos;
        }
    } else {
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (c == QLatin1Char(',') || isLineEnd(c))
                break;
            token += c;
            ++m_pos;
        }
    }
    skipSeparator();
    return token;
}

double ItemReader::readNumber()
{
    const QString token = nextToken(true);
    // An empty item between two commas reads as zero, and so does a lone
    // point, which a mask of optional digits writes for a small value.
    if (token.isEmpty() || token == QLatin1String(".") || token == QLatin1String("+.")
        || token == QLatin1String("-."))
        return 0.0;
    const auto v = numericValue(token);
    if (!v)  // a number too large for a double is an overflow, anything else no number
        raise(isNumericText(token) ? err::Overflow : err::TypeMismatch);
    return *v;
}

QString ItemReader::readText() { return nextToken(false); }

QString ItemReader::readLine()
{
    if (m_pos >= m_text.size())
        raise(err::InputPastEnd);
    QString line;
    while (m_pos < m_text.size() && !isLineEnd(m_text.at(m_pos)))
        line += m_text.at(m_pos++);
    if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\r'))
        ++m_pos;
    if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\n'))
        ++m_pos;
    return line;
}

void ItemReader::skipEmptyLines()
{
    for (;;) {
        qsizetype i = m_pos;
        while (i < m_text.size() && (m_text.at(i) == QLatin1Char(' ') || m_text.at(i) == QLatin1Char('\t')))
            ++i;
        if (i >= m_text.size() || !isLineEnd(m_text.at(i)))
            return;
        m_pos = i;
        skipSeparator();
    }
}

std::int16_t ItemReader::readInt16() { return toInt16(readNumber()); }
std::int32_t ItemReader::readInt32() { return toInt32(readNumber()); }

QStringList splitLines(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace suite
