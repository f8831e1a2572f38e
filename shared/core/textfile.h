#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace suite {

// One printed line: items placed in 14-column print zones (zones start at
// columns 1, 15, 29, 43 ...). A zoned item starts at the first zone start that
// leaves at least one blank after the previous item; an adjacent item follows
// the previous one directly.
class PrintLine {
public:
    static constexpr int ZoneWidth = 14;

    PrintLine &zone(const QString &item);      // next print zone
    PrintLine &zone(double number);            // number in file-item form
    PrintLine &adjacent(const QString &item);  // directly after the previous
    PrintLine &adjacent(double number);
    PrintLine &tab(int column);                // move to a 1-based column
    PrintLine &spaces(int count);

    const QString &text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty() && !m_started; }

private:
    QString m_text;
    bool m_started = false;
};

// A text item of an item-by-item file: written unchanged, unless the reader
// would not give it back so (a comma, a leading blank, tab or double quote, an
// empty text); then it is quoted (a double quote inside becomes a single one,
// since the reader has no escape).
QString textItem(const QString &text);
// Whether a text item reads back exactly as written: no line end, only
// Windows-1252 characters, and no double quote in a text that must be quoted.
bool canWriteAsItem(const QString &text);
// What a box says when it refuses a name that canWriteAsItem refuses.
inline constexpr const char *UnwritableNameMessage =
    "A name with a double quote, a line break or a character outside the Western European set can not be kept in "
    "the result files.";

// Quoted, comma-separated data form of one line: strings in double quotes,
// numbers in plain form, items separated by commas.
class DataLine {
public:
    DataLine &text(const QString &item);
    DataLine &number(double value);
    const QString &line() const { return m_line; }

private:
    void separate();
    QString m_line;
    bool m_any = false;
};

// A text file built line by line; lines end with CR LF and the text is
// written in Latin-1.
class TextFileWriter {
public:
    TextFileWriter &line(const QString &text = QString());
    TextFileWriter &line(const PrintLine &line) { return this->line(line.text()); }
    TextFileWriter &line(const DataLine &line) { return this->line(line.line()); }
    // Text without a line end (a print statement that ends in a semicolon).
    TextFileWriter &raw(const QString &text);
    const QByteArray &bytes() const { return m_bytes; }

    // The whole file replaces the old one at once (error 75 or 76 on failure).
    void save(const QString &path) const;
    // The lines are added at the end of the file, which is created when missing.
    void append(const QString &path) const;

private:
    QByteArray m_bytes;
};

QByteArray toLatin1Bytes(const QString &text);
// Windows-1252 bytes to text (Latin-1 with the printable 0x80-0x9F range).
QString fromWindows1252(const QByteArray &bytes);

// Replaces the file at `path` with `bytes` through a temporary file, so that a
// failure never leaves half a file in its place.
void saveWholeFile(const QString &path, const QByteArray &bytes);
// Adds the bytes at the end (the file is created when missing); a write that
// fails part way is cut back off and is error 61.
void appendToFile(const QString &path, const QByteArray &bytes);
// Reads a whole file; error 53 when it does not exist, 75 when it cannot be read.
QByteArray readWholeFile(const QString &path);

// Reads a text file item by item as the programs write it: numbers end at a
// blank, a comma or the line end; an unquoted text runs from its first
// non-blank character to a comma or the line end, trailing blanks included
// (conductor names end in one); a quoted text loses its quotes. A line that
// holds no item where one is due is an empty item (a number reads it as 0);
// empty lines at the end of the file are not items. Reading past the end of
// the file is error 62.
class ItemReader {
public:
    explicit ItemReader(const QByteArray &bytes);
    static ItemReader fromFile(const QString &path);

    bool atEnd() const;                 // no more items (only blanks and line ends left)
    double readNumber();                // error 13 when the item is not a number
    QString readText();                 // one text item
    QString readLine();                 // the rest of the current line
    // Passes over lines that hold nothing but blanks: a file of one record a
    // line has no record there, and the next item is the next record's.
    void skipEmptyLines();
    std::int16_t readInt16();           // a number item converted to 16 bits
    std::int32_t readInt32();

private:
    QString nextToken(bool numeric);
    void skipBlanks();
    void skipSeparator();
    QString m_text;
    qsizetype m_pos = 0;
};

// Splits file text into lines, accepting CR LF, LF and lone CR.
QStringList splitLines(const QString &text);

}  // namespace suite
