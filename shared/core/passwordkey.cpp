#include "shared/core/passwordkey.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

namespace suite {

QByteArray pbkdf2Sha256(const QByteArray &secret, const QByteArray &salt, int iterations, int keyBytes)
{
    QByteArray key;
    if (iterations < 1 || keyBytes < 1)
        return key;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, secret);
    for (quint32 block = 1; key.size() < keyBytes; ++block) {
        char index[4];
        qToBigEndian(block, index);
        mac.reset();
        mac.addData(salt);
        mac.addData(index, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype b = 0; b < t.size(); ++b)
                t[b] = char(t.at(b) ^ u.at(b));
        }
        key += t;
    }
    key.truncate(keyBytes);
    return key;
}

}  // namespace suite
