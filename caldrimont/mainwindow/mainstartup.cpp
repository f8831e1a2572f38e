// Main: the start-up sequence.

#include "caldrimont/mainwindow/mainwindow.h"

#include "caldrimont/app/windownames.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/tariffs.h"
#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/registry/program.h"
#include "shared/core/dates.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/prompt.h"

#include <QFileInfo>
#include <QLabel>


namespace caldrimont {

// --- Start-up -------------------------------------------------------------

void Main::runStep(const std::function<void()> &step)
{
    // A failing step is reported once and the sequence goes on: the session
    // has been counted already and must not be counted again.
    suite::prompt::guarded(this, step, suite::prompt::Icon::Critical);
}

void Main::readSessionCount()
{
    // The number of the last record read counts; any error ends the reading
    // with what was read so far (nothing when the log is missing).
    qint32 last = 0;
    const QString path = suite::folders::inProgramFolder(QStringLiteral("Popul.ppl"));
    if (QFileInfo::exists(path)) {
        try {
            suite::ItemReader reader = suite::ItemReader::fromFile(path);
            while (!reader.atEnd()) {
                reader.skipEmptyLines();
                const qint32 n = reader.readInt32();
                last = n;
                reader.readLine();
            }
        } catch (const std::exception &) {
        }
    }
    SessionLog.SessionCount = last;
}

void Main::startUp()
{
    if (!beginStartUp())
        return;

    // 1.
    setCursor(Qt::WaitCursor);
    show();
    Label20->show();
    // 2.
    progress(QStringLiteral("Checking popularity file..."));
    ConductorSet.ConductorKind = QStringLiteral("ACSR");
    // 3.
    readSessionCount();
    // 4. A log at the end of the 32-bit range starts again at 1.
    SessionLog.SessionCount = SessionLog.SessionCount >= std::numeric_limits<qint32>::max() || SessionLog.SessionCount < 0 ? 1 : SessionLog.SessionCount + 1;
    SessionLog.SessionStart = suite::clock::now();
    Label3->setText(QString::number(SessionLog.SessionCount));
    // 5.
    progress(QStringLiteral("Reading Common Data..."));
    runStep([] { LoadCommonData(); });
    runStep([] { LoadDefaultACSR(); });
    // The conductor list is filled in without building its window.
    runStep([] { windows().update(windowname::acsrList); });
    runStep([] { FillMonthNames(); });
    // 6.
    probeSiblings();
    // 7.
    Image6_Click();
    // 8. to 12.
    // Each bill window's load prepares what it will show, without building
    // the window (it is built when first shown); then the tariff values and
    // the meter list are read for them.
    const struct {
        const char *text;
        QString window;
    } billLoads[] = {
        {"Connecting Database Loading Kavro. Tariffs...", windowname::RatesInfo},
        {"Loading Electric Bill Data Entry......", windowname::ElectricBill},
        {"Loading Electric Bill Reporting......", windowname::ElBillRpt},
        {"Loading Electric Bill Charting...", windowname::ElBillCht},
    };
    for (const auto &load : billLoads) {
        progress(QString::fromLatin1(load.text));
        runStep([&] { windows().prepare(load.window); });
    }
    progress(QStringLiteral("Loading Kavro Bill Graphics..."));
    runStep([] { LoadTariffValues(); });
    runStep([] { LoadMeterList(); });
    // 13.
    unsetCursor();
    Label20->setText(disclaimerTitle());
    Label20->hide();
}

}  // namespace caldrimont
