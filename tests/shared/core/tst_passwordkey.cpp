/*
 * Checks the PBKDF2 key derivation against known results, and its answer to counts that ask for
 * nothing. The data rows feed one check that compares the derived key as lower-case hex, so the
 * keyHex of a row must be lower case and twice keyBytes long.
 */
#include "shared/core/passwordkey.h"

#include <QTest>

class TestPasswordKey : public QObject {
    Q_OBJECT
private slots:
    // Published PBKDF2-HMAC-SHA-256 test vectors.
    void knownKeys_data()
    {
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("keyBytes");
        QTest::addColumn<QByteArray>("keyHex");
        QTest::newRow("1 round") << QByteArray("password") << QByteArray("salt") << 1 << 32
                                 << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
        QTest::newRow("2 rounds") << QByteArray("password") << QByteArray("salt") << 2 << 32
                                  << QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
        QTest::newRow("4096 rounds") << QByteArray("password") << QByteArray("salt") << 4096 << 32
                                     << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
        // A SHA-256 block is 32 bytes, so 40 bytes take the whole first block and the first 8
        // bytes of a second. The 32-byte rows never reach a second block.
        QTest::newRow("two blocks, cut")
            << QByteArray("passwordPASSWORDpassword") << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
            << 40 << QByteArray("348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
    }
    void knownKeys()
    {
        QFETCH(QByteArray, secret);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(int, keyBytes);
        QFETCH(QByteArray, keyHex);
        QCOMPARE(suite::pbkdf2Sha256(secret, salt, iterations, keyBytes).toHex(), keyHex);
    }

    // Zero rounds or a zero key length gives an empty array, not an unfinished key.
    void nothingForNoRounds()
    {
        QVERIFY(suite::pbkdf2Sha256("password", "salt", 0, 32).isEmpty());
        QVERIFY(suite::pbkdf2Sha256("password", "salt", 1, 0).isEmpty());
    }
};

QTEST_MAIN(TestPasswordKey)
#include "tst_passwordkey.moc"
