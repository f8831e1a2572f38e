#pragma once

// What happens in one run of Caldrimont that more than one window may want
// to hear of. Windows connect to the signals; the part of the program where
// it happens emits them. QtCore only, so calculations' adapters and data
// layers can announce without knowing who listens.

#include <QObject>
#include <QString>

namespace caldrimont {

class ProgramEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The conductor setup chose a data set: the hub's data-set label.
    void dataSetLabelChanged(const QString &caption);
    // The results sheet's "Load these Data to Use" took the conductor data.
    void conductorDataLoaded();

    // The bill side's data layer changed what a bill-side window shows; the
    // window, once it exists, reads the new state.
    void ratesInfoChanged();          // ratesInfo(): the tariff window
    void billDisplayChanged();        // billTariffDisplay(): the tariff in the bill windows
    void electricBillListsChanged();  // electricBillLists(): the bill window's lists
    void billReportStartupChanged();  // elBillRpt(): the report window's load
    void billChartStartupChanged();   // elBillCht(): the chart window's load
    void meterListLoaded();           // LoadMeterList filled MeterIds and MeterKVA
};

// The one set of announcements of the process.
ProgramEvents &programEvents();

}  // namespace caldrimont
