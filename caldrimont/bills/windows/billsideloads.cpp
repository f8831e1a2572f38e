/*
 * Runs the data layer's tariff loads and then shows the problems they return one by one, in
 * messages without a parent window.
 */
#include "caldrimont/bills/windows/billsideloads.h"

#include "caldrimont/bills/billwindowstartup.h"
#include "shared/ui/prompt.h"

namespace caldrimont {

void reportTariffProblems(QWidget *parent, const TariffReport &report)
{
    for (const TariffProblem &p : report.problems) {
        // The first test that holds decides the message, so a refusal text goes before both flags
        // and is shown without the error number.
        if (!p.refusal.isEmpty())
            suite::prompt::message(parent, p.refusal, suite::prompt::Icon::Warning);
        else if (p.corruptedFile)
            suite::prompt::message(parent, QLatin1String(CorruptedTariffMessage));
        else if (p.fileNotWritten)
            suite::prompt::errorMessage(parent, p.errorNumber, p.description, suite::prompt::Icon::Critical);
        else
            suite::prompt::errorMessage(parent, p.errorNumber, p.description);
    }
}

void RatesInfo_Load() { reportTariffProblems(nullptr, loadRatesInfo()); }

void ElectricBill_Load() { reportTariffProblems(nullptr, loadElectricBill()); }

}  // namespace caldrimont
