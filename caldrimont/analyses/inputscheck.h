#pragma once

// The thirteen inputs of the most-economical conductor case: reading the
// boxes into the case, the range checks in their fixed order, the voltage
// class, the reset and example values, and the area index of the day.

#include "caldrimont/state/linestate.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace caldrimont {

// The boxes in the order of the checks.
enum InputBox {
    CodeBox,         // Text1: code of the largest conductor allowed (1..20)
    VoltageBox,      // Text2: system voltage, kV
    AreaIndexBox,    // Text3: conductor area index k
    LengthBox,       // Text8: line length, km
    LoadBox,         // Text4: load, kW
    TemperatureBox,  // Text5: conductor temperature, °C
    PowerFactorBox,  // Text6
    InterestBox,     // Text7: interest + depreciation, % (kept as typed)
    SpanBox,         // Text9: span, m
    LoadFactorBox,   // Text10
    EnergyCostBox,   // Text11: cost of a unit of energy
    RegulationBox,   // Text12: permissible regulation, %
    MDRateBox,       // Text13: maximum-demand rate
    InputBoxCount
};
using InputTexts = std::array<QString, InputBoxCount>;

// The texts the boxes show when the window loads, and those of "Test Values".
InputTexts designTexts();
InputTexts testValueTexts();

// What the boxes are read into and the checks test.
struct InputsCheckState {
    LineCaseData Case;       // the fields of the thirteen boxes, and the code last read (ConductorCodeRead)
    qint16 VoltageClass = 0; // the class the voltage last fell into
};

struct InputsCheck {
    bool passed = true;
    int failedBox = -1;    // InputBox of the first failure
    QStringList message;   // its message lines
    InputTexts boxes;      // the boxes after the check
    InputsCheckState after;
};

// Reads and checks the boxes in order: a numeric box is stored in its field,
// a box that is not numeric leaves the stored value, and the check tests the
// stored value. The first failure empties its box (the area index box gets
// "2300") and stops; boxes read before it keep their values. A code box that
// is not numeric uses the code last read again (never the stored index,
// which would lower the limit by one on every Execute). A refused interest
// rate is not stored: the field keeps the last text that passed.
InputsCheck checkInputs(const InputTexts &boxes, const InputsCheckState &before, const CondTableData &conductors,
                        const std::array<double, 8> &standardVoltages);

// The message of a refused conductor code, listing the 20 conductors.
QStringList conductorCodeMessage(const CondTableData &conductors);

// Clear Cells: the values that fail their checks, so an emptied box is
// refused (area index and demand rate are left as they are); the code last
// read is 0.
InputsCheckState clearedInputs(InputsCheckState state);

// The checks on the program's state: LineCase (with the code last read) and
// the window's voltage class. The boxes take the texts after the check.
InputsCheck checkAndStoreInputs(InputTexts &boxes, qint16 &voltageClass);
// Clear Cells on LineCase and the code last read.
void clearInputFields();

// Month boundaries from 1 September 2003 to `day`, and the growth factor
// 1 + 5 m / 1200 of the area index.
int areaIndexMonths(const QDate &day);
double areaIndexGrowthOn(const QDate &day);
// Label17's text for `day`.
QString estimateDateCaption(const QDate &day);
// The index of the day as Label19 shows it ("####00").
QString areaIndexOfTheDayText(double indexOfTheDay);

}  // namespace caldrimont
