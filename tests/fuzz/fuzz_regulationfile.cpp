// The regulation file "*.erd" of Wendrift's regulation window, from any
// bytes: a file that reads is written again from what was read, and that
// writing reads back the same.

#include "tests/fuzz/fuzzsupport.h"

#include "wendrift/regulation/regulationfiles.h"

SUITE_FUZZ_ENTRY
{
    using namespace wendrift::vdrop;
    const RegulationRead first = readRegulationFile(suite::fuzz::input(data, size));
    if (first.outcome != RegulationRead::Outcome::Read)
        return 0;
    RegulationFile again;
    again.modeLabel = first.loaded[14];
    for (int box : InputBoxes)
        again.boxes[box] = first.loaded[box];
    again.gridText = first.gridText;
    const RegulationFileBytes bytes = regulationFileBytes(again);
    // A text with a double quote is refused at save, with its reason.
    FUZZ_CHECK(bytes.bytes.isEmpty() != bytes.refusal.isEmpty());
    if (bytes.bytes.isEmpty())
        return 0;
    const RegulationRead second = readRegulationFile(bytes.bytes);
    FUZZ_CHECK(second.outcome == RegulationRead::Outcome::Read);
    FUZZ_CHECK(second.loaded == first.loaded);
    FUZZ_CHECK(second.gridText == first.gridText);
    return 0;
}
