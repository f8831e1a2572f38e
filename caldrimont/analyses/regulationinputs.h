#pragma once

// The inputs of the regulation and MW-km windows: the box texts and the
// values before become the values after the checks, in the windows' fixed
// order, or the first box that fails and its message. A box that is not
// numeric leaves the value stored before, and the check tests the stored
// value; values read before a failure are kept in the result. The adapters
// at the end are the only ones that write LineCase.

#include "caldrimont/state/linestate.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace caldrimont {

// The regulation window's boxes in the order of the checks.
enum class RegDropBox {
    PathCount,    // Text9: parallel paths per phase, 1..10
    Voltage,      // Text1: kV line-to-line
    Load,         // Text2: kW at the receiving end
    PowerFactor,  // Text3
    LoadFactor,   // Text8
    Code,         // Text4(i): conductor code of path i + 1
    Length,       // Text5: km
    Spacing,      // Text6: mm
    Temperature,  // Text7: °C
};

struct RegulationTexts {
    QString PathCount, Voltage, Load, PowerFactor, LoadFactor;
    std::array<QString, 10> Codes;  // one per path; only the first PathCount are read
    QString Length, Spacing, Temperature;
};

struct RegulationCheck {
    bool passed = true;
    RegDropBox failedBox = RegDropBox::PathCount;  // of the first failure
    int failedPath = -1;   // a refused code: its path slot (0..9)
    QStringList message;   // the message lines of the failure
    // Whether the failing box is emptied: every one but the path count (a
    // count outside 1..10 is only reached by a window opened outside its two
    // options, and the box is left as it stands).
    bool emptiesBox = false;
    LineCaseData after;    // PathCount, the fields of the boxes, PathCondCodes and MeanSpacing as read
};

// The 16-bit value of a path-count or code text; nothing when the text is not
// numeric or its value does not fit.
std::optional<qint16> regulationIntegerValue(const QString &text);

// The message of a refused conductor code: the list of the 20 conductors
// under the case's first line ("codes" with the sending end known).
QStringList regulationCodeMessage(const CondTableData &conductors, bool sendingEndKnown);

// The checks of Execute. With the sending end known a temperature below
// -241.5 °C is refused too.
RegulationCheck checkRegulationInputs(const RegulationTexts &texts, const LineCaseData &before,
                                      bool sendingEndKnown, const CondTableData &conductors);

// The spacing the window shows when it loads: the one stored, or 700 mm
// when none is stored yet.
double regulationSpacingOnLoad(double stored);

// Reset: the values that fail their checks, and no path count, spacing or
// conductor codes.
LineCaseData clearedRegulationInputs(LineCaseData values);

// The MW-km window's boxes in the order of the checks.
enum class MWkmBox {
    Voltage,      // Text2(0): kV line-to-line
    Span,         // Text3: m
    Regulation,   // Text4: permissible regulation, %
    PowerFactor,  // Text5
    Temperature,  // Text6(1): °C
    BoxCount
};
using MWkmTexts = std::array<QString, std::size_t(MWkmBox::BoxCount)>;

struct MWkmCheck {
    bool passed = true;
    MWkmBox failedBox = MWkmBox::Voltage;  // of the first failure; the box is emptied
    QString message;
    // The boxes after the check: the failing box empty, and a temperature
    // text that does not read replaced by the value stored before, the one
    // the calculation uses.
    MWkmTexts boxes;
    LineCaseData after;  // the fields of the boxes as read
};

MWkmCheck checkMWkmInputs(const MWkmTexts &texts, const LineCaseData &before);

// Reset: the values that fail their checks.
LineCaseData clearedMWkmInputs(LineCaseData values);

// The checks on the program's state: LineCase holds the values after the
// check, passed or not.
RegulationCheck checkAndStoreRegulationInputs(const RegulationTexts &texts, bool sendingEndKnown);
MWkmCheck checkAndStoreMWkmInputs(const MWkmTexts &texts);
// The spacing of regulationSpacingOnLoad, stored in LineCase.
double storeRegulationSpacingOnLoad();
// A path count typed into its box, stored as it reads (also 0 or above 10).
void storeRegulationPathCount(qint16 count);
// Reset on LineCase.
void clearRegulationInputs();
void clearMWkmInputs();

}  // namespace caldrimont
