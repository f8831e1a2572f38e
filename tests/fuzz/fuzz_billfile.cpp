// Bill files: any bytes read as a ".bll" file; a bill that reads is written
// again, as Save As .BLL File writes it, and reads back the same. A text the
// file cannot carry is refused by the writer, never written cut.

#include "tests/fuzz/fuzzsupport.h"

#include "caldrimont/bills/billfile.h"
#include "shared/core/errors.h"

using namespace caldrimont;

SUITE_FUZZ_ENTRY
{
    BillFileContents bill;
    try {
        bill = readBillFile(suite::fuzz::input(data, size));
    } catch (const suite::RuntimeError &) {
        return 0;
    }
    QByteArray bytes;
    try {
        bytes = billFileBytes(bill);
    } catch (const suite::RuntimeError &) {
        FUZZ_CHECK(unwritableBillText(bill).has_value());
        return 0;
    }
    FUZZ_CHECK(!unwritableBillText(bill).has_value());
    const BillFileContents back = readBillFile(bytes);
    FUZZ_CHECK(back == bill);
    FUZZ_CHECK(billFileBytes(back) == bytes);
    return 0;
}
