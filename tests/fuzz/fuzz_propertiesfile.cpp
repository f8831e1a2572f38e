// The cable properties file "*.prp" of Wendrift's properties window, from
// any bytes: a file that reads holds one of the two metals and a temperature
// and a frequency in their ranges; it is written again, and that writing
// reads back the same.

#include "tests/fuzz/fuzzsupport.h"

#include "shared/core/numtext.h"
#include "wendrift/sizing/cableproperties.h"

SUITE_FUZZ_ENTRY
{
    using wendrift::PropertiesRead;
    const wendrift::PropertiesFileContents first = wendrift::readPropertiesFile(suite::fuzz::input(data, size));
    if (first.outcome != PropertiesRead::Read)
        return 0;
    const wendrift::PropertiesFile &f = first.file;
    FUZZ_CHECK(f.metal == QLatin1String("Copper") || f.metal == QLatin1String("Aluminium"));
    const std::optional<double> t = suite::numericValue(f.temperatureText);
    const std::optional<double> hz = suite::numericValue(f.frequencyText);
    FUZZ_CHECK(t && *t >= -241 && *t <= 120);
    FUZZ_CHECK(hz && *hz >= 40 && *hz <= 70);
    const wendrift::PropertiesFileBytes bytes = wendrift::propertiesFileBytes(f);
    // A text with a double quote is refused at save, with its reason.
    FUZZ_CHECK(bytes.bytes.isEmpty() != bytes.refusal.isEmpty());
    if (bytes.bytes.isEmpty())
        return 0;
    const wendrift::PropertiesFileContents second = wendrift::readPropertiesFile(bytes.bytes);
    FUZZ_CHECK(second.outcome == PropertiesRead::Read);
    FUZZ_CHECK(second.file.temperatureText == f.temperatureText);
    FUZZ_CHECK(second.file.frequencyText == f.frequencyText);
    FUZZ_CHECK(second.file.metal == f.metal);
    FUZZ_CHECK(second.file.gridText == f.gridText);
    return 0;
}
