// Start-up prepares what the bill-side windows show without building them;
// each is built when it is first shown, and then shows exactly what it
// showed when start-up built it (the tariff window, the bill window, the
// report and chart windows).

#include "caldrimont/app/programwiring.h"
#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/windows/billchartwindow.h"
#include "caldrimont/billanalysis/windows/billreportwindow.h"
#include "caldrimont/bills/windows/electricbillwindow.h"
#include "caldrimont/bills/windows/ratesinfowindow.h"
#include "caldrimont/mainwindow/mainwindow.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "shared/exit/programexit.h"
#include "shared/ui/prompt.h"
#include "tests/support/testfolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace caldrimont;

namespace {

const QStringList BillSide = {windowname::RatesInfo, windowname::ElectricBill, windowname::ElBillRpt,
                              windowname::ElBillCht};

// Everything a user can see of a window's controls.
QStringList shownState(QWidget *window)
{
    QStringList s{QStringLiteral("window ") + window->windowTitle()};
    auto flags = [](QWidget *w) {
        return QStringLiteral(" [%1%2]").arg(w->isEnabled() ? "e" : "-", w->isVisibleTo(w->window()) ? "v" : "-");
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // The scroll buttons of a tab bar whose tabs all fit are never seen.
        if (qobject_cast<QTabBar *>(w->parentWidget()) && !w->isVisibleTo(window))
            continue;
        const QString name = w->objectName() + flags(w);
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            s << QStringLiteral("combo %1 %2 {%3}").arg(name).arg(c->currentIndex()).arg(items.join('|'));
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            s << QStringLiteral("box %1 %2%3").arg(name, e->text(), e->isReadOnly() ? " (locked)" : "");
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            s << QStringLiteral("button %1 %2 %3").arg(name, b->text(), b->isChecked() ? "on" : "off");
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            s << QStringLiteral("label %1 %2").arg(name, l->text());
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
            s << QStringLiteral("text %1 %2").arg(name, p->toPlainText());
        } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
            s << QStringLiteral("text %1 %2").arg(name, t->toPlainText());
        } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            s << QStringLiteral("tabs %1 at %2").arg(name).arg(tabs->currentIndex());
            for (int i = 0; i < tabs->count(); ++i)
                s << QStringLiteral("tab %1 %2 %3").arg(name, tabs->tabText(i), tabs->isTabEnabled(i) ? "on" : "off");
        }
    }
    for (QAction *a : window->findChildren<QAction *>())
        if (!a->text().isEmpty())
            s << QStringLiteral("action %1 %2%3").arg(a->text(), a->isEnabled() ? "e" : "-", a->isChecked() ? "c" : "-");
    // Showing a tab raises its page among its siblings, so the order of the
    // children says nothing about what is seen.
    std::sort(s.begin() + 1, s.end());
    return s;
}

// The bill-side windows as start-up used to make them: each loaded, built
// with its widgets, at the point of the sequence that now only prepares it.
void wireEagerBillSide()
{
    windows().add(windowname::RatesInfo, ratesInfoEntry());
    windows().add(windowname::ElectricBill, electricBillEntry());
    windows().add(windowname::ElBillRpt, elBillRptEntry());
    windows().add(windowname::ElBillCht, elBillChtEntry());
}

}  // namespace

class TestBillSideStartup : public QObject {
    Q_OBJECT

    // The child's run: start-up (eagerly when SUITE_STARTUP_MODE is
    // "eager"), then every bill-side window shown in turn; what each shows
    // goes into the file SUITE_STARTUP_SNAPSHOT names.
    static QStringList startAndShowAll(bool eager, QStringList *builtAtStart)
    {
        // Both runs are a first run: no stored agency, password or user.
        QSettings().clear();
        suite::test::ProgramFolderFixture folder;
        suite::prompt::ScriptedResponder prompts;
        resetModuleState();
        Main main;
        wireProgram(&main);
        if (eager)
            wireEagerBillSide();
        main.startUp();
        for (const QString &name : BillSide)
            if (windows().loaded(name))
                *builtAtStart << name;
        QStringList shown;
        for (const QString &name : BillSide) {
            windows().show(name);
            QCoreApplication::processEvents();
            QWidget *w = windows().loaded(name);
            shown << (w ? shownState(w) : QStringList{name + QStringLiteral(" not built")});
            if (w)
                w->hide();
        }
        shown << prompts.messageTexts();
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
        return shown;
    }

    static QString runChild(const QString &mode, const QString &file)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SUITE_STARTUP_MODE"), mode);
        env.insert(QStringLiteral("SUITE_STARTUP_SNAPSHOT"), file);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childRun")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return QString::fromLocal8Bit(p.readAll());
        return QString();
    }

private slots:
    void initTestCase()
    {
        suite::installFontSubstitutions();
        suite::exitProcess = [](int) {};
    }

    // Not a case of its own: the run of one child of the next case.
    void childRun()
    {
        const QString file = qEnvironmentVariable("SUITE_STARTUP_SNAPSHOT");
        if (file.isEmpty())
            return;
        const bool eager = qEnvironmentVariable("SUITE_STARTUP_MODE") == QLatin1String("eager");
        QStringList built;
        const QStringList shown = startAndShowAll(eager, &built);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write((QStringList{QStringLiteral("built at start: ") + built.join(' ')} + shown).join('\n').toUtf8());
    }

    void startUpBuildsNoBillSideWindow()
    {
        suite::test::ProgramFolderFixture folder;
        suite::prompt::ScriptedResponder prompts;
        resetModuleState();
        resetBillAnalysisStartup();
        Main main;
        wireProgram(&main);
        main.startUp();
        for (const QString &name : BillSide)
            QVERIFY2(!windows().loaded(name), qPrintable(name));
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(w == &main || !w->inherits("suite::WorkWindow"), w->metaObject()->className());
        // What their loads prepare is there (tst_tariffs_program checks it
        // in full); the first showing builds that window, and only that one.
        QVERIFY(ratesInfoLoaded() && electricBillLoaded() && elBillRpt().loaded && elBillCht().loaded);
        windows().show(windowname::ElBillRpt);
        QVERIFY(windows().loaded(windowname::ElBillRpt));
        QVERIFY(!windows().loaded(windowname::ElBillCht));
        QVERIFY(!windows().loaded(windowname::ElectricBill));
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
    }

    void firstShowingShowsWhatAnEagerStartShowed()
    {
        QTemporaryDir dir;
        const QString eager = dir.filePath(QStringLiteral("eager.txt")), lazy = dir.filePath(QStringLiteral("lazy.txt"));
        QString failure = runChild(QStringLiteral("eager"), eager);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        failure = runChild(QStringLiteral("lazy"), lazy);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        auto lines = [](const QString &path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n') : QStringList();
        };
        QStringList before = lines(eager), after = lines(lazy);
        QCOMPARE(before.value(0), QStringLiteral("built at start: RatesInfo ElectricBill ElBillRpt ElBillCht"));
        QCOMPARE(after.value(0), QStringLiteral("built at start: "));
        QVERIFY(before.size() > 100);
        before.removeFirst();
        after.removeFirst();
        for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
            QCOMPARE(after.value(i), before.value(i));
    }
};

QTEST_MAIN(TestBillSideStartup)
#include "tst_billsidestartup.moc"
