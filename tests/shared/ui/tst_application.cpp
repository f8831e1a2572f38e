/*
 * Tests what the programs share at start-up and on the desktop: help, twips and colour numbers,
 * font substitution, finding and launching programs, folders, window slots and the decimal point.
 * Font substitution is installed once before the first test, since the font rows depend on it.
 * Tests that touch the disk first make a ProgramFolderFixture, and the folder and launch functions
 * then work inside it. Each test sets up its own objects on the stack, so no test relies on what
 * another one left.
 */
#include "shared/core/programfolder.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"
#include "tests/support/commalocale.h"
#include "tests/support/testfolder.h"

#include <QFile>
#include <QFontInfo>
#include <QTest>
#include <QWidget>

using namespace suite;

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }
    void helpSaysThereIsNone();
    void twipsAndColours();
    void fontsAreSubstituted_data();
    void fontsAreSubstituted();
    void probeAndLaunch();
    void folders();
    void windowSlotStartsAfresh();
    void closeRefusedHides();
    void programKeepsThePointInNumbers();
};

void TestApplication::helpSaysThereIsNone()
{
    prompt::ScriptedResponder script;
    QWidget w;
    w.setWindowTitle(QStringLiteral("Regulation and Drop in Overhead Lines"));
    showHelpContents(&w);
    QCOMPARE(script.last().text,
             QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."));
    QCOMPARE(script.last().icon, prompt::Icon::Information);
    QCOMPARE(script.last().title, QStringLiteral("Regulation and Drop in Overhead Lines"));
}

void TestApplication::twipsAndColours()
{
    // The figures come to fifteen twips a pixel: 11910 / 15 = 794 and 255 / 15 = 17. A rectangle
    // scales position and size alike, so 195, 690, 4590, 6390 gives 13, 46, 306, 426.
    QCOMPARE(px(11910), 794);
    QCOMPARE(px(255), 17);
    QCOMPARE(twipsRect(195, 690, 4590, 6390), QRect(13, 46, 306, 426));
    // The lowest byte is red and the highest blue: 0x8080FF gives red 0xFF, green 0x80, blue 0x80.
    QCOMPARE(vbColor(0x8080FF), QColor(255, 128, 128));  // light red
    QCOMPARE(vbColor(0x000080), QColor(128, 0, 0));      // dark red
    QCOMPARE(toVbColor(QColor(230, 255, 230)), quint32(0xE6FFE6));
}

void TestApplication::fontsAreSubstituted_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("installed");
    QTest::newRow("Arial") << "Arial" << "Liberation Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("Tahoma") << "Tahoma" << "Liberation Sans";
    QTest::newRow("Verdana") << "Verdana" << "Liberation Sans";
    QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
    QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
    QTest::newRow("Comic Sans MS") << "Comic Sans MS" << "Comic Neue";
}

void TestApplication::fontsAreSubstituted()
{
    QFETCH(QString, design);
    QFETCH(QString, installed);
    // QFontInfo tells the family that was really matched, not the one asked for, so the row fails
    // on a machine without the substitute font.
    QCOMPARE(QFontInfo(designFont(design, 10)).family(), installed);
    // The installed family alone: a second family in the request would have
    // every face search the font configuration for its fallbacks as it loads.
    const QStringList families = designFont(design, 10).families();
    QCOMPARE(families.size(), 1);
    QCOMPARE(families.first().toLower(), installed.toLower());
}

void TestApplication::probeAndLaunch()
{
    test::ProgramFolderFixture dir;
    // With nothing of that name in the folder both calls must simply return false.
    QVERIFY(!probeProgram(QStringLiteral("Wendrift")));
    QVERIFY(!launchProgram(QStringLiteral("Wendrift")));
    // A stand-in program that records that it ran, and where.
    dir.write(QStringLiteral("Wendrift"), "#!/bin/sh\npwd > \"$0.ran\"\n");
    // The script can be started by its name only once its owner may execute it.
    QFile::setPermissions(dir.file(QStringLiteral("Wendrift")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(probeProgram(QStringLiteral("Wendrift")));
    QVERIFY(launchProgram(QStringLiteral("Wendrift")));
    // The launched program runs by itself, so both checks poll for up to five seconds. The shell
    // creates the output file before pwd writes to it, so finding the file is not enough and its
    // content is waited for as well.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.file(QStringLiteral("Wendrift.ran"))), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(dir.read(QStringLiteral("Wendrift.ran")).trimmed(), dir.path().toUtf8(), 5000);
    // A name with shell characters is only ever a file name.
    QVERIFY(!launchProgram(QStringLiteral("Wendrift; touch hacked")));
    QVERIFY(!QFile::exists(dir.file(QStringLiteral("hacked"))));
}

void TestApplication::folders()
{
    test::ProgramFolderFixture dir;
    QCOMPARE(folders::programFolder(), dir.path());
    QCOMPARE(folders::resultsFolder(), dir.file(QStringLiteral("Results")));
    QVERIFY(QFileInfo(dir.file(QStringLiteral("Results"))).isDir());
    QCOMPARE(folders::systemPath(), dir.file(QStringLiteral("system")));
    QVERIFY(QFileInfo(dir.file(QStringLiteral("system"))).isDir());
    QCOMPARE(folders::inResults(QStringLiteral("mecond.rpt")), dir.file(QStringLiteral("Results/mecond.rpt")));
}

void TestApplication::windowSlotStartsAfresh()
{
    WindowSlot<QWidget> slot;
    QVERIFY(!slot.isLoaded());
    QWidget *first = slot.load();
    first->setObjectName(QStringLiteral("kept"));
    slot.hide();
    QCOMPARE(slot.load(), first);  // hidden windows keep their state
    slot.unload();
    QVERIFY(!slot.isLoaded());
    // Deferred deletions wait as posted events and no event loop runs here, so they are delivered
    // by hand. The next load must then give a new widget, without the name set on the first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(slot.load()->objectName().isEmpty());
}

void TestApplication::closeRefusedHides()
{
    QWidget w;
    int closed = 0;
    hideOnClose(&w, [&] { ++closed; });
    w.show();
    // close() returns false because the close was refused, yet the window is hidden and the
    // callback has run exactly once.
    QVERIFY(!w.close());
    QVERIFY(!w.isVisible());
    QCOMPARE(closed, 1);
}

void TestApplication::programKeepsThePointInNumbers()
{
    // The application object hands the user's locale to the C library; a
    // program's start-up puts the point back for every number conversion.
    test::CommaLocale comma;
    if (!comma.active())
        QSKIP("no locale with a decimal comma can be set up here");
    initProgram(QStringLiteral("Caldrimont"), QStringLiteral("Caldrimont"));
    QVERIFY(!comma.active());
    char buf[16];
    // The C library's number formatting follows the current locale: with the comma still in force
    // this would give "17,78".
    std::snprintf(buf, sizeof buf, "%.7G", 17.78);
    QCOMPARE(QByteArray(buf), QByteArray("17.78"));
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
