// The case files of the energy-audit report: the input is split at NUL bytes
// into "graphdatgen.txt", "regdrop.rpt" and "mecond.rpt" (a missing part
// repeats the one before), then the report's figures are worked out from
// what was read.

#include "tests/fuzz/fuzzsupport.h"

#include "caldrimont/results/auditreport.h"
#include "shared/core/errors.h"

#include <QDir>

using namespace caldrimont;

SUITE_FUZZ_ENTRY
{
    const QList<QByteArray> parts = suite::fuzz::input(data, size).split('\0');
    const char *names[] = {"graphdatgen.txt", "regdrop.rpt", "mecond.rpt"};
    for (int i = 0; i < 3; ++i)
        suite::fuzz::scratchFile(QString::fromLatin1(names[i]), parts.at(std::min<qsizetype>(i, parts.size() - 1)));
    // The standard voltages as the common tables hold them.
    const StandardVoltageTable voltages = {0.415, 0.55, 3.3, 6.6, 11, 33, 132, 220};
    CaseFiles cases;
    try {
        cases = ReadCaseFiles(suite::fuzz::scratchFolder());
    } catch (const ReportFailure &) {
        return 0;
    }
    CheckSameCase(cases.existing, cases.proposed);
    regulationVerdict(cases.existing.ExistingVoltage, cases.existing.ExistingRegulation, voltages);
    try {
        computeAuditFigures(cases.existing, cases.proposed, voltages);
    } catch (const ReportFailure &) {
    }
    return 0;
}
