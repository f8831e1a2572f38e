#include "tests/shared/core/savekill.h"
#include "tests/support/testfolder.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

using namespace suite;

// A save killed at any moment (power cut, kill -9) leaves either the old file
// or the new one whole, never a mix or a cut-off file.
class TestSaveKill : public QObject {
    Q_OBJECT
private slots:
    void killedSaveLeavesAWholeFile_data();
    void killedSaveLeavesAWholeFile();
};

void TestSaveKill::killedSaveLeavesAWholeFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("whole file") << "whole";
}

void TestSaveKill::killedSaveLeavesAWholeFile()
{
    QFETCH(QString, kind);
    constexpr int Size = 1 << 20;
    constexpr int Kills = 30;
    const QByteArray contents[2] = {test::saveKillContent(0, Size), test::saveKillContent(1, Size)};
    test::ProgramFolderFixture dir;
    dir.write(QStringLiteral("data.txt"), contents[0]);
    const QString path = dir.file(QStringLiteral("data.txt"));
    QRandomGenerator random(20261226);
    QElapsedTimer clock;
    clock.start();
    int newSeen = 0;
    for (int i = 0; i < Kills && clock.elapsed() < 20000; ++i) {
        QProcess helper;
        helper.start(QStringLiteral(SUITE_SAVEKILL_HELPER), {kind, path, QString::number(Size)});
        QVERIFY2(helper.waitForReadyRead(5000), qPrintable(helper.errorString()));
        QThread::usleep(random.bounded(1, 40000));
        QCOMPARE(helper.state(), QProcess::Running);
        helper.kill();  // SIGKILL
        QVERIFY(helper.waitForFinished(5000));
        const QByteArray left = dir.read(QStringLiteral("data.txt"));
        QVERIFY2(left == contents[0] || left == contents[1],
                 qPrintable(QStringLiteral("after kill %1: %2 bytes, not a whole file").arg(i + 1).arg(left.size())));
        newSeen += left == contents[1];
    }
    // The helper did replace the file, so the kills fell between saves too.
    QVERIFY(newSeen > 0);
}

QTEST_GUILESS_MAIN(TestSaveKill)
#include "tst_savekill.moc"
