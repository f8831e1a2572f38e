#pragma once

// The thirteen inputs of the most-economical conductor case: reading the
// boxes into LineCase, the range checks in their fixed order, the voltage
// class, the reset and example values, and the area index of the day.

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

// The conductor code last read from the code box. A code box that is not
// numeric uses it again (and never the stored index, which would lower the
// limit by one on every Execute). Clear Cells sets it to 0.
extern double ConductorCodeRead;

struct InputsCheck {
    bool passed = true;
    int failedBox = -1;   // InputBox of the first failure
    QStringList message;  // its message lines
};

// Reads and checks the boxes in order: a numeric box is stored in its
// LineCase field, a box that is not numeric leaves the stored value, and the
// check tests the stored value. The first failure empties its box (the area
// index box gets "2300") and stops; boxes read before it keep their values.
// Sets InputsValues.VoltageClass when the voltage falls into a class.
InputsCheck checkAndStoreInputs(InputTexts &boxes);

// The message of a refused conductor code, listing the 20 conductors.
QStringList conductorCodeMessage();

// Clear Cells: the LineCase values that fail their checks, so an emptied box
// is refused (area index and demand rate are left as they are).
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
