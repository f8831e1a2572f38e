/*
 * Runs the bill window's data load: it fills program state and the month, year and payment lists,
 * then signals that they changed. A process-wide flag lets loadElectricBill do its work once,
 * until resetBillStartup clears it. The lists live in one shared object that later callers read
 * and change through a reference.
 */
#include "caldrimont/bills/billwindowstartup.h"

#include "caldrimont/state/programevents.h"

#include <exception>
#include <functional>

namespace caldrimont {

namespace {
bool g_electricBillLoaded = false;

// The load goes on past a failing step; the window keeps its design for
// what that step would have filled.
void attempt(const std::function<void()> &step)
{
    try {
        // Only exceptions derived from std::exception are swallowed; anything else leaves the
        // load.
        step();
    } catch (const std::exception &) {
    }
}
}  // namespace

void FillMonthAbbreviations()
{
    BillState.MonthAbbrevs = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                    QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                    QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
}

QStringList billYears()
{
    QStringList years;
    for (int i = 0; i < BillYearCount; ++i)
        years << QString::number(FirstBillYear + i);
    return years;
}

ElectricBillLists &electricBillLists()
{
    static ElectricBillLists lists;
    return lists;
}

void readBillMonths(ChoiceList &list)
{
    // Taken before appending, so the selection lands on the first new entry even when the list
    // already holds some.
    const qsizetype first = list.items.size();
    list.items += BillState.MonthNames;
    if (!BillState.MonthNames.isEmpty())
        list.current = int(first);
}

void readBillYears(ChoiceList &list)
{
    const qsizetype first = list.items.size();
    list.items += billYears();
    // On an empty list this is entry 24, 1980 + 24 = 2004; after 3 older entries it is 27.
    list.current = int(first) + DefaultBillYearIndex;
}

void payDateList(ChoiceList &list)
{
    list.items = {QStringLiteral("Before due Date"), QStringLiteral("After due Date")};
    list.current = 0;
}

TariffReport loadElectricBill()
{
    TariffReport report;
    if (g_electricBillLoaded)
        return report;
    // Set before the steps run, so a failed step is not tried again by a later call, which gets an
    // empty report.
    g_electricBillLoaded = true;
    BillState.IdealPF = DefaultIdealPF;
    attempt([&] {
        if (!ratesInfoLoaded())
            report += loadRatesInfo();
    });
    attempt([] { LoadTariffValues(); });
    ElectricBillLists &lists = electricBillLists();
    attempt([&] { readBillMonths(lists.month); });
    attempt([&] { readBillYears(lists.year); });
    attempt([&] { payDateList(lists.payment); });
    emit programEvents().electricBillListsChanged();
    return report;
}

bool electricBillLoaded() { return g_electricBillLoaded; }

void resetBillStartup()
{
    // loadElectricBill does not refill the abbreviations; after a reset FillMonthAbbreviations has
    // to be called as well.
    BillState.MonthAbbrevs.clear();
    BillState.IdealPF = 0;
    g_electricBillLoaded = false;
    electricBillLists() = ElectricBillLists();
}

}  // namespace caldrimont
