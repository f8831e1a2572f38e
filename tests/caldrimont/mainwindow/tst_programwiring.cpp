// The hub wired exactly as the program wires it.
#include "caldrimont/app/programwiring.h"
#include "caldrimont/mainwindow/mainwindow.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"

#include "shared/exit/programexit.h"
#include "shared/ui/prompt.h"
#include "tests/support/programcase.h"
#include "tests/support/testfolder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QRadioButton>
#include <QTest>

namespace {

QStringList visibleWindows()
{
    QStringList titles;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            titles << w->windowTitle();
    titles.sort();
    return titles;
}

// The buttons of a window that a screen reader could not name: no name at
// all, or only a symbol ("?", "i", an arrow) that does not say what it does.
QStringList unnamedButtons(QWidget *window)
{
    QStringList unnamed;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->objectName().startsWith(QLatin1String("qt_")))  // Qt's own, such as the menu bar's overflow
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b);
        const QString name = a ? a->text(QAccessible::Name) : QString();
        qsizetype alnum = 0;
        for (QChar c : name)
            alnum += c.isLetterOrNumber() ? 1 : 0;
        if (alnum < 2)
            unnamed << QStringLiteral("%1 '%2' (%3)").arg(b->objectName(), name, QString::fromLatin1(b->metaObject()->className()));
    }
    return unnamed;
}

}  // namespace

class TestProgramWiring : public QObject {
    Q_OBJECT

    std::unique_ptr<caldrimont::Main> m;
    // The hub's exit ends no test.
    suite::test::ExitRecorder exits;

private slots:

    void init()
    {
        caldrimont::resetModuleState();
        m = std::make_unique<caldrimont::Main>();
        caldrimont::wireProgram(m.get());
        m->startUp();
        for (QRadioButton *o : m->optionButtons())
            o->setEnabled(true);
    }

    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != m.get())
                w->hide();
        m.reset();
    }

    void optionsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("window");  // the title of the window shown
        QTest::addColumn<bool>("hubVisible");
        QTest::newRow("Option6") << "Option6" << "Overhead Line Conductor Setup" << false;
        QTest::newRow("Option4") << "Option4" << "Finding Area Constant " << false;
        QTest::newRow("Option1") << "Option1" << "Most Economical OHL Conductor Selection" << false;
        QTest::newRow("Option7") << "Option7" << "Regulation and Drop in Overhead Lines" << false;
        QTest::newRow("Option8") << "Option8" << "Regulation and Drop in Overhead Lines" << false;
        QTest::newRow("Option9") << "Option9" << "MW-km of  OHLs with ACSR conductors" << false;
        QTest::newRow("Option12") << "Option12" << "Sag and Tension Calculations of Overhead Lines" << false;
        QTest::newRow("Option14") << "Option14" << "Overhead Line Cost Estimation" << false;
        QTest::newRow("Option3") << "Option3" << "Most Economical Conductor Selection for Overhead Lines" << false;
        QTest::newRow("Option10") << "Option10" << "Transmission Lines, Software utility description" << false;
    }
    void optionsOpenTheirWindows()
    {
        QFETCH(QString, option);
        QFETCH(QString, window);
        QFETCH(bool, hubVisible);
        suite::test::ProgramFolderFixture folder;
        suite::prompt::ScriptedResponder prompts;
        const QStringList before = visibleWindows();
        m->findChild<QRadioButton *>(option)->click();
        QCoreApplication::processEvents();
        const QStringList after = visibleWindows();
        QCOMPARE(m->isVisible(), hubVisible);
        QVERIFY2(after.contains(window), qPrintable(after.join(" | ")));
        QVERIFY(!before.contains(window));
        // Back to the hub.
        caldrimont::windows().show(caldrimont::windowname::Main);
        QVERIFY(m->isVisible());
    }

    void everyButtonHasAName_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"Main", "GenData", "AddCond", "inputs", "AreaConstantC", "RegDropOHLm", "MWkmOHL",
                                 "Sag", "OHLCosting", "graph", "ResultRDC"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyButtonHasAName()
    {
        QFETCH(QString, window);
        suite::test::ProgramFolderFixture folder;
        suite::prompt::ScriptedResponder prompts;
        QWidget *w = caldrimont::windows().load(window);
        QVERIFY(w);
        const QStringList unnamed = unnamedButtons(w);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        caldrimont::windows().unload(window);
    }

    void reportWithoutResultFilesLeavesTheHub()
    {
        suite::test::ProgramFolderFixture folder;
        suite::prompt::ScriptedResponder prompts;
        m->Option11->click();
        QCoreApplication::processEvents();
        QVERIFY(m->isVisible());
        QVERIFY(m->Option5->isChecked());
        QCOMPARE(caldrimont::ProgramCode, qint16(555));
        QVERIFY(!prompts.messages().isEmpty());  // the report names what is missing
    }

    void missingWindowBringsTheHubBack()
    {
        suite::test::ProgramFolderFixture folder;
        suite::prompt::ScriptedResponder prompts;
        m->hide();
        caldrimont::windows().show(QStringLiteral("NotInThisBuild"));  // a window this build does not have
        QTRY_VERIFY(m->isVisible());
        QCOMPARE(prompts.messages().size(), 1);
    }

    void billReportOptionShowsTheReportWindow()
    {
        suite::test::ProgramFolderFixture folder;
        suite::prompt::ScriptedResponder prompts;
        m->Option13->click();
        QWidget *report = caldrimont::windows().loaded(caldrimont::windowname::ElBillRpt);
        QVERIFY(report);
        QTRY_VERIFY(report->isVisible());
        QVERIFY(prompts.messages().isEmpty());
        report->close();  // the close box only hides it and brings the hub back
        QTRY_VERIFY(m->isVisible());
        QVERIFY(!report->isVisible());
        QCOMPARE(caldrimont::windows().loaded(caldrimont::windowname::ElBillRpt), report);
    }
};

QTEST_MAIN(TestProgramWiring)
#include "tst_programwiring.moc"
