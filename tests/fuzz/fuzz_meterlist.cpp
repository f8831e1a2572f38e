// The meter list: any bytes as "Mtr_Ids.txt".

#include "tests/fuzz/fuzzsupport.h"

#include "caldrimont/bills/billdb.h"

using namespace caldrimont;

// The reader is called with no try block, so unreadable bytes must also come back as a list; an
// escaping exception ends the run.
SUITE_FUZZ_ENTRY
{
    const QString path = suite::fuzz::scratchFile(QString::fromLatin1(MeterListFile), suite::fuzz::input(data, size));
    const MeterListContents list = readMeterList(path);
    FUZZ_CHECK(list.ids.size() == list.kva.size());
    FUZZ_CHECK(list.ids.size() <= MaxMeters);
    return 0;
}
