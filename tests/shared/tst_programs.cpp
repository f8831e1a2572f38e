// Each program starts headless in a program folder of its own and ends
// cleanly when the system asks it to.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestPrograms : public QObject {
    Q_OBJECT
private slots:
    void startsAndQuits_data();
    void startsAndQuits();
};

void TestPrograms::startsAndQuits_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("Caldrimont") << "Caldrimont";
    QTest::newRow("Pelltrax") << "Pelltrax";
    QTest::newRow("Wendrift") << "Wendrift";
    QTest::newRow("Kavro Technology") << "Kavro Technology";
}

void TestPrograms::startsAndQuits()
{
    QFETCH(QString, program);
    const QString exe = QDir(QStringLiteral(SUITE_PROGRAM_DIR)).filePath(program);
    QVERIFY2(QFile::exists(exe), qPrintable(exe));

    QTemporaryDir folder;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KAVRO_PROGRAM_FOLDER"), folder.path());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(exe, {});
    QVERIFY(p.waitForStarted(10000));
    // Still running after a moment: it opened its window and waits for the user.
    QVERIFY2(!p.waitForFinished(2000), p.readAll().constData());
    p.terminate();
    QVERIFY(p.waitForFinished(15000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestPrograms)
#include "tst_programs.moc"
