// The cable file "*.cbs" of Wendrift's cable choice, from any bytes: a file
// that reads is written again, and that writing reads back the same.

#include "tests/fuzz/fuzzsupport.h"

#include "wendrift/sizing/cablechoicefiles.h"

SUITE_FUZZ_ENTRY
{
    const std::optional<wendrift::CableCase> first = wendrift::readCableFile(suite::fuzz::input(data, size));
    if (!first)
        return 0;
    const wendrift::CableFileBytes bytes = wendrift::cableFileBytes(*first);
    FUZZ_CHECK(bytes.bytes.isEmpty() != bytes.refusal.isEmpty());
    if (bytes.bytes.isEmpty())
        return 0;
    const std::optional<wendrift::CableCase> second = wendrift::readCableFile(bytes.bytes);
    FUZZ_CHECK(second.has_value());
    FUZZ_CHECK(second->boxes == first->boxes);
    FUZZ_CHECK(second->answers == first->answers);
    FUZZ_CHECK(second->heading == first->heading);
    FUZZ_CHECK(second->gridText == first->gridText);
    return 0;
}
