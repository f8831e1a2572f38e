#pragma once

// The properties per phase per km of the 20 standard cables of copper or of
// aluminium at a temperature and a frequency: the table, its text report and
// the cable properties file ("*.prp": the two boxes, the metal and the whole
// table as grid text, four quoted items).

#include "wendrift/state/cablemodule.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace wendrift {

inline constexpr int PropertyRows = 25, PropertyCols = 8;

// The headers and the units of the table.
QString propertiesFormatString();
QStringList propertiesUnits();

struct PropertiesRequest {
    QString temperatureText, frequencyText;  // the boxes as typed
    double keptFrequency = 0;                // the frequency the last calculation read
    bool copper = true;
};

struct PropertiesTable {
    bool valid = false;
    QString message;        // an input out of range
    int resetBox = 0;       // 1 the temperature, 2 the frequency
    QString resetText;      // what the box gets then
    QString temperatureText, frequencyText;  // an empty box takes its default
    double temperature = 0, frequency = 0;   // the frequency kept, also when refused
    QString temperatureCaption, frequencyCaption, metalCaption;
    QList<QStringList> rows;  // the 20 cables, 8 cells each
};

// Works out the table; a temperature or frequency out of range is refused
// with its message, and so is a temperature at which the resistance factor
// is not positive (-230 °C and below).
PropertiesTable cableProperties(const PropertiesRequest &request, const CableTables &tables);

// The text report of a table shown; `cells` are rows 0 to 21 of the grid.
QStringList propertiesReportLines(const QString &metal, const QString &temperatureCaption,
                                  const QString &frequencyCaption, const QList<QStringList> &cells,
                                  const QDate &date);

struct PropertiesFile {
    QString temperatureText, frequencyText, metal, gridText;
};
// The file's bytes, or why it cannot be written (a double quote in a text).
struct PropertiesFileBytes {
    QByteArray bytes;
    QString refusal;
};
PropertiesFileBytes propertiesFileBytes(const PropertiesFile &f);

// Reading a properties file: too short, of the wrong kind (metal, temperature
// or frequency), a value that is not a number, or read.
enum class PropertiesRead { Short, WrongKind, NotANumber, Read };
struct PropertiesFileContents {
    PropertiesRead outcome = PropertiesRead::Short;
    PropertiesFile file;
};
PropertiesFileContents readPropertiesFile(const QByteArray &bytes);

}  // namespace wendrift
