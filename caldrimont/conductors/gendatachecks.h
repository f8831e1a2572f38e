#pragma once

// The checks and choices of the conductor data setup, apart from its window:
// the eight material constants with their ranges, the three conductor
// spacings and their mean, and what each choice of kind and source of the
// conductor set stands for.

#include "caldrimont/state/linestate.h"

#include <QString>
#include <array>

namespace caldrimont {

// One constants box of the setup window, in the order they are checked.
struct ConstantBox {
    const char *name;       // the box's control name, "Text1" ...
    const char *caption;    // the label beside it (UTF-8)
    const char *defaultText;
    double low;             // accepted range, both ends included
    double high;
    const char *line1;      // the range message
    const char *line2;
    double MaterialConstantsData::*field;
};
const std::array<ConstantBox, 8> &constantBoxes();

// The number at the start of a box text, 0 when there is none. A number too
// large for a Double counts as the largest Double, so it fails every range.
double boxNumber(const QString &text);

// Copies the eight box texts (in constantBoxes() order) into their fields,
// all of them before any check, then checks them in order. Returns the index
// of the first value out of range, or -1 when all pass.
int takeConstants(const std::array<QString, 8> &texts, MaterialConstantsData &constants);
// The two-line range message of a box, joined by CR LF.
QString constantMessage(int box);

// A spacing as the window keeps it: the number at the start of the box text,
// in single precision.
float spacingValue(const QString &text);
// 100..12000 mm: a value not above 99 or above 12000 is refused.
bool spacingAccepted(float d);
QString spacingMessage();
// Cube root of d1 x d2 x d3, the product formed in single precision.
double meanSpacingOf(float d1, float d2, float d3);
// The coupled d3 box of the "2" option: d1 + d2 in single precision, as
// plain text of its seven digits ("1700", "700.3").
QString coupledD3Text(float d1, float d2);

// The whole check of "Ready...Go !": the constants first, then the three
// spacings (read only once the constants passed).
struct SetupInput {
    std::array<QString, 8> constantTexts;  // in constantBoxes() order
    std::array<QString, 3> spacingTexts;   // d1, d2, d3
    MaterialConstantsData constants;       // as they stand before the check
};
struct SetupCheck {
    MaterialConstantsData constants;  // with the box values taken, also when one is refused
    int failedConstant = -1;          // the first box out of range, -1 when all pass
    bool spacingsTaken = false;
    std::array<float, 3> spacings{};  // as taken, also when refused
    bool spacingsAccepted = false;
    double meanSpacing = 0;           // when accepted
    bool accepted() const { return failedConstant < 0 && spacingsAccepted; }
    // The message of a refusal; empty when accepted.
    QString message() const;
};
SetupCheck checkSetup(const SetupInput &input);

enum class ConductorType { ACSR, AAAC };
enum class DataSource { Default, Calculated, Own };

// ResultCode of a choice: 20..22 ACSR, 23..25 AAAC (default, calculated, own).
qint16 dataSetResultCode(ConductorType type, DataSource source);
// The main window's data-set label of a choice; empty for own data, which
// leaves the label as it is.
QString dataSetLabel(ConductorType type, DataSource source);
// "ACSR", "AAAC" or "User's Type".
QString dataSetKind(ConductorType type, DataSource source);
// The label of the main window after the user's own table was written.
QString ownDataLabel(qint16 resultCode);

}  // namespace caldrimont
