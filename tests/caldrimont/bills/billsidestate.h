#pragma once

// What a test of the bill side's data starts from: Caldrimont's state reset
// with a fresh program folder (no common tables, the real clock), the
// program's settings emptied, and the tariff and bill windows' models back
// to their design. Make one in init() and drop it in cleanup().

#include "caldrimont/bills/billwindowstartup.h"
#include "caldrimont/bills/tariffs.h"
#include "caldrimont/bills/tariffsettings.h"
#include "tests/support/caldrimontstate.h"

#include <QCoreApplication>
#include <QSettings>

namespace suite::test {

// The installation file of the program folder as the build installs it, or
// with another initial removal password.
inline void writeInstallation(const ProgramFolderFixture &folder, const QByteArray &initialPassword = "wqnvtp")
{
    folder.write(QString::fromLatin1(caldrimont::InstallationFile),
                 "[Bills]\r\nInitialPassword=" + initialPassword + "\r\n");
}

class BillSideState {
public:
    BillSideState() : m_state(CaldrimontState::Options{false, QDateTime()})
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Brindacore"));
        QCoreApplication::setApplicationName(QStringLiteral("Caldrimont"));
        QSettings().clear();
        writeInstallation(folder());
        restart();
    }
    // A new run of the program: the bill side's models start afresh, the
    // settings and files stay.
    static void restart()
    {
        caldrimont::resetTariffState();
        caldrimont::resetBillStartup();
    }
    ProgramFolderFixture &folder() { return m_state.folder(); }

private:
    CaldrimontState m_state;
};

// The six short names as an earlier run stored them, and its selection.
inline void storeAgencies(const QString &selected)
{
    QSettings s;
    for (const char *name : {"ComA", "ComB", "ComC", "ComD", "ComE", "ComF"})
        s.setValue(QStringLiteral("BillsKv/Current Version/") + name, QString::fromLatin1(name));
    s.setValue(QStringLiteral("BillsKv/Current Version/OptValue"), selected);
    s.sync();
}

}  // namespace suite::test
