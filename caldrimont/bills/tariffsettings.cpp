#include "caldrimont/bills/tariffsettings.h"

#include "shared/core/errors.h"
#include "shared/core/passwordkey.h"
#include "shared/core/programfolder.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>

namespace caldrimont {

namespace {

constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
constexpr const char *StretchedTag = "pbkdf2-sha256";

QString key(const QString &name) { return QLatin1String(BillSettingsGroup) + QLatin1Char('/') + name; }

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), count / 4);
    return bytes;
}

// The older form: one round of SHA-256 over the salt and the password.
QByteArray singleRoundDigest(const QByteArray &salt, const QString &password)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(password.toUtf8());
    return h.result();
}

// The installation's salt, made at the first need and kept in the settings.
QByteArray installationSalt()
{
    QSettings settings;
    const QByteArray stored = QByteArray::fromHex(settings.value(key(QLatin1String(BillPasswordSaltKey))).toByteArray());
    if (stored.size() == SaltBytes)
        return stored;
    const QByteArray salt = randomBytes(SaltBytes);
    settings.setValue(key(QLatin1String(BillPasswordSaltKey)), QString::fromLatin1(salt.toHex()));
    return salt;
}

QByteArray stretchedKey(const QString &password, const QByteArray &ownSalt, int iterations)
{
    return suite::pbkdf2Sha256(password.toUtf8(), installationSalt() + ownSalt, iterations, KeyBytes);
}

// Only the program's own round count is taken: the count is part of the
// stored value, and a damaged one could make every check take hours.
const QRegularExpression &stretchedForm()
{
    static const QRegularExpression form(QStringLiteral("^pbkdf2-sha256:%1:([0-9a-f]{32}):([0-9a-f]{64})$")
                                             .arg(BillPasswordIterations));
    return form;
}

// A stretched digest that is not of the program's own form.
bool isDamagedDigest(const QString &stored)
{
    return stored.startsWith(QLatin1String(StretchedTag) + QLatin1Char(':')) && !stretchedForm().match(stored).hasMatch();
}

const QRegularExpression &singleRoundForm()
{
    static const QRegularExpression form(QStringLiteral("^([0-9a-f]{32}):([0-9a-f]{64})$"));
    return form;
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
    // The salt is kept with the digests that were made with it.
    if (name == QLatin1String(BillPasswordKey) || name == QLatin1String(BillPasswordSaltKey))
        return;
    // The agency choice is stored again at every start: the value it already
    // has would only rewrite the settings file.
    QSettings settings;
    const QString k = key(name);
    if (settings.contains(k) && settings.value(k).toString() == value)
        return;
    settings.setValue(k, value);
}

bool hasBillSetting(const QString &name) { return QSettings().contains(key(name)); }

QString billPasswordDigest(const QString &password)
{
    const QByteArray salt = randomBytes(SaltBytes);
    return QLatin1String(StretchedTag) + QLatin1Char(':') + QString::number(BillPasswordIterations) + QLatin1Char(':')
        + QString::fromLatin1(salt.toHex()) + QLatin1Char(':')
        + QString::fromLatin1(stretchedKey(password, salt, BillPasswordIterations).toHex());
}

bool isBillPasswordDigest(const QString &stored)
{
    return stretchedForm().match(stored).hasMatch() || singleRoundForm().match(stored).hasMatch();
}

bool matchesBillPassword(const QString &stored, const QString &typed)
{
    if (const auto m = stretchedForm().match(stored); m.hasMatch()) {
        const QByteArray salt = QByteArray::fromHex(m.captured(1).toLatin1());
        const QByteArray expected = QByteArray::fromHex(m.captured(2).toLatin1());
        return sameBytes(stretchedKey(typed, salt, BillPasswordIterations), expected);
    }
    if (isDamagedDigest(stored))
        return false;
    if (const auto m = singleRoundForm().match(stored); m.hasMatch()) {
        const QByteArray salt = QByteArray::fromHex(m.captured(1).toLatin1());
        const QByteArray expected = QByteArray::fromHex(m.captured(2).toLatin1());
        return sameBytes(singleRoundDigest(salt, typed), expected);
    }
    return sameBytes(stored.toUtf8(), typed.toUtf8());
}

QString initialBillPassword()
{
    const QSettings installation(suite::folders::inProgramFolder(QLatin1String(InstallationFile)),
                                 QSettings::IniFormat);
    return installation.value(QStringLiteral("Bills/InitialPassword")).toString();
}

bool checkBillPassword(const QString &typed)
{
    const QString stored = billSetting(QLatin1String(BillPasswordKey));
    const bool missing = !hasBillSetting(QLatin1String(BillPasswordKey));
    // A damaged digest is no password of the user's: it counts as missing,
    // but stays as it is for whoever repairs the settings.
    if (missing || isDamagedDigest(stored)) {
        const QString initial = initialBillPassword();
        if (initial.isEmpty())
            return false;
        // The installation's password is stored as its digest at the first
        // check, not at start-up: stretching it takes as long as a check, and
        // only a check, which the user asked for, should wait for it.
        if (missing)
            setBillPassword(initial);
        return sameBytes(initial.toUtf8(), typed.toUtf8());
    }
    if (!matchesBillPassword(stored, typed))
        return false;
    // An older digest is stretched now that the password is known to be right.
    if (singleRoundForm().match(stored).hasMatch())
        setBillPassword(typed);
    return true;
}

void setBillPassword(const QString &password)
{
    QSettings().setValue(key(QLatin1String(BillPasswordKey)), billPasswordDigest(password));
}

void storeBillPassword(const QString &password)
{
    const QString k = key(QLatin1String(BillPasswordKey));
    QSettings settings;
    const QVariant before = settings.value(k);
    setBillPassword(password);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return;
    if (before.isValid())
        settings.setValue(k, before);
    else
        settings.remove(k);
    throw suite::RuntimeError(suite::err::PathFileAccess,
                              QStringLiteral("The settings file %1 could not be written.").arg(settings.fileName()));
}

void resetBillPassword()
{
    // A missing value reads as the installation's password, and the first
    // check stores its digest.
    QSettings().remove(key(QLatin1String(BillPasswordKey)));
}

}  // namespace caldrimont
