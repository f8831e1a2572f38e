#include "caldrimont/conductors/datafileeditor.h"
#include "shared/core/errors.h"
#include "tests/support/testfolder.h"

#include <QFile>
#include <QtTest>

using namespace caldrimont;

class TestDataFileEditor : public QObject {
    Q_OBJECT
private slots:
    void openGivesEveryLineWithItsEnd_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("CR LF") << QByteArray("1,13\r\n2,16\r\n") << "1,13\r\n2,16\r\n"
                               << QByteArray("1,13\r\n2,16\r\n\r\n");
        QTest::newRow("no end on the last line") << QByteArray("1,13\r\n2,16") << "1,13\r\n2,16\r\n"
                                                 << QByteArray("1,13\r\n2,16\r\n\r\n");
        QTest::newRow("LF only") << QByteArray("a\nb\n") << "a\r\nb\r\n" << QByteArray("a\r\nb\r\n\r\n");
        QTest::newRow("empty") << QByteArray() << "" << QByteArray("\r\n");
        QTest::newRow("Latin-1 name") << QByteArray("1,\"K\xd6LN\"\r\n") << QString::fromUtf8("1,\"KÖLN\"\r\n")
                                      << QByteArray("1,\"K\xd6LN\"\r\n\r\n");
    }
    void openGivesEveryLineWithItsEnd()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, viewer);
        QFETCH(QByteArray, saved);
        suite::test::ProgramFolderFixture folder;
        folder.write("mydataacsr.txt", file);
        const QString text = readDataFileText(folder.file("mydataacsr.txt"));
        QCOMPARE(text, viewer);
        // Saved unchanged, the file gains one empty line.
        writeDataFileText(folder.file("mydataacsr.txt"), text);
        SUITE_COMPARE_BYTES(folder.read("mydataacsr.txt"), saved);
    }

    void saveAsRoundTrip()
    {
        suite::test::ProgramFolderFixture folder;
        folder.copyFixture("conductorfiles/good20acsr.txt", "good20acsr.txt");
        QString text = readDataFileText(folder.file("good20acsr.txt"));
        text.replace("U-SQUIRREL", "MY SQUIRREL");
        // The viewer gives its text with plain line feeds.
        QString shown = text;
        shown.replace("\r\n", "\n");
        writeDataFileText(folder.file("copyacsr.txt"), shown);
        QByteArray expected = suite::test::fixture("conductorfiles/good20acsr.txt");
        expected.replace("U-SQUIRREL", "MY SQUIRREL");
        expected += "\r\n";
        SUITE_COMPARE_BYTES(folder.read("copyacsr.txt"), expected);
        QCOMPARE(readDataFileText(folder.file("copyacsr.txt")), text + "\r\n");
    }

    void readOnlyFileIsRefused()
    {
        suite::test::ProgramFolderFixture folder;
        folder.write("lockedacsr.txt", "1,13\r\n");
        const QString path = folder.file("lockedacsr.txt");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        try {
            writeDataFileText(path, "changed");
            QFAIL("wrote over a read-only file");
        } catch (const suite::RuntimeError &e) {
            QCOMPARE(e.number(), suite::err::PathFileAccess);
        }
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(folder.read("lockedacsr.txt"), QByteArray("1,13\r\n"));
        QCOMPARE(readOnlyQuestion(), QStringLiteral("The file is Read Only and can't be saved by the same name.\r\n"
                                                    "Want to save this file by some other name...?"));
    }

    void failuresByNumber()
    {
        suite::test::ProgramFolderFixture folder;
        try {
            readDataFileText(folder.file("missingacsr.txt"));
            QFAIL("read a missing file");
        } catch (const suite::RuntimeError &e) {
            QCOMPARE(e.number(), suite::err::FileNotFound);
        }
        try {
            writeDataFileText(folder.file("nofolder/xacsr.txt"), "x");
            QFAIL("wrote into a missing folder");
        } catch (const suite::RuntimeError &e) {
            QCOMPARE(e.number(), suite::err::PathNotFound);
        }
    }
};

QTEST_GUILESS_MAIN(TestDataFileEditor)
#include "tst_datafileeditor.moc"
