#include "caldrimont/bills/tariffsettings.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>

namespace caldrimont {

namespace {

constexpr int SaltBytes = 16;

QString key(const QString &name) { return QLatin1String(BillSettingsGroup) + QLatin1Char('/') + name; }

QByteArray digestOf(const QByteArray &salt, const QString &password)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(password.toUtf8());
    return h.result();
}

// Compares without stopping at the first difference, so the time taken
// tells nothing about how much of a guess was right.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

}  // namespace

QString billSetting(const QString &name, const QString &fallback)
{
    return QSettings().value(key(name), fallback).toString();
}

void setBillSetting(const QString &name, const QString &value)
{
    if (name == QLatin1String(BillPasswordKey))
        return;
    QSettings().setValue(key(name), value);
}

bool hasBillSetting(const QString &name) { return QSettings().contains(key(name)); }

QString billPasswordDigest(const QString &password)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), SaltBytes / 4);
    return QString::fromLatin1(salt.toHex()) + QLatin1Char(':') +
           QString::fromLatin1(digestOf(salt, password).toHex());
}

bool isBillPasswordDigest(const QString &stored)
{
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}:[0-9a-f]{64}$"));
    return form.match(stored).hasMatch();
}

bool matchesBillPassword(const QString &stored, const QString &typed)
{
    if (!isBillPasswordDigest(stored))
        return sameBytes(stored.toUtf8(), typed.toUtf8());
    const QByteArray salt = QByteArray::fromHex(stored.left(2 * SaltBytes).toLatin1());
    const QByteArray digest = QByteArray::fromHex(stored.mid(2 * SaltBytes + 1).toLatin1());
    return sameBytes(digestOf(salt, typed), digest);
}

bool checkBillPassword(const QString &typed)
{
    return matchesBillPassword(billSetting(QLatin1String(BillPasswordKey)), typed);
}

void setBillPassword(const QString &password)
{
    QSettings().setValue(key(QLatin1String(BillPasswordKey)), billPasswordDigest(password));
}

void resetBillPassword() { setBillPassword(QLatin1String(InitialBillPassword)); }

}  // namespace caldrimont
