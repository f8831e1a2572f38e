#pragma once

// The files of the cable choice: the cable file ("*.cbs"), 22 quoted items
// one to a line (the boxes, the four answers, the grid's heading and the grid
// block as grid text, which runs over several lines), and the text report.

#include "wendrift/sizing/cablechoice.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace wendrift {

struct CableCase {
    CableBoxTexts boxes;
    QStringList answers;  // Label17 to Label20
    QString heading;      // Label22
    QString gridText;     // rows 1 to 22, columns 1 to 3
};

// The file's bytes, or why it cannot be written: a text with a double quote
// would end its item early and make the file unreadable.
struct CableFileBytes {
    QByteArray bytes;
    QString refusal;
};
CableFileBytes cableFileBytes(const CableCase &c);

// A cable file read back, or nothing when it is short or fails its checks
// (the metal, the conductor temperature and the soil resistivity).
std::optional<CableCase> readCableFile(const QByteArray &bytes);
inline constexpr const char *NotACableFile =
    "The file is not an Kavro file. You can't load\r\nor edit other format files in this editor";

// The lines of the text report.
struct CableReport {
    QString title;         // Label12
    QStringList headings;  // the four result headings kept at load
    CableCase shown;
    QList<QStringList> gridRows;  // rows 1 to 17: description, value
    QDate date;
};
QStringList cableReportLines(const CableReport &r);

}  // namespace wendrift
