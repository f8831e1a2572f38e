#pragma once

// The per-user settings of the bill part: the short names of the six
// agencies (ComA..ComF), the selected agency (OptValue) and the password that
// guards the removal of stored bills (Billwd). They live in the program's
// settings under "BillsKv/Current Version"; every value is a string.

#include <QString>

namespace caldrimont {

// The installation's settings in the program folder: among them the
// removal password an installation starts with ([Bills] InitialPassword).
// The program stores it only as a salted digest, never as its text.
inline constexpr const char *InstallationFile = "Installation.ini";
// The installation's initial removal password; empty when the installation
// file or its value is missing.
QString initialBillPassword();

inline constexpr const char *BillSettingsGroup = "BillsKv/Current Version";
inline constexpr const char *BillPasswordKey = "Billwd";
inline constexpr const char *SelectedAgencyKey = "OptValue";

// A stored value of the bill part, `fallback` when it is missing.
QString billSetting(const QString &name, const QString &fallback = QString());
// Stores a value. The password and its salt are refused here: the password
// goes through setBillPassword, so that it is never written in the clear.
void setBillSetting(const QString &name, const QString &value);
bool hasBillSetting(const QString &name);

// The stored form of a password: "pbkdf2-sha256:<iterations>:<salt>:<key>",
// salt and key in lower-case hex. The key is PBKDF2 with HMAC-SHA-256 over the
// password's UTF-8 bytes, salted with the installation's salt (BillwdSalt,
// made once, at random) followed by a random salt of the digest's own.
inline constexpr const char *BillPasswordSaltKey = "BillwdSalt";
inline constexpr int BillPasswordIterations = 100000;
QString billPasswordDigest(const QString &password);
// A stored value that carries the stretched tag but not this form (another
// round count, a cut salt or key) is damaged and counts as a missing value.
// Whether a stored value has a digest form: the stretched one above or the
// older "salt:digest" (one salted SHA-256), which a successful check replaces
// by the stretched form. Anything else is an old clear value, compared as it
// stands until the next change replaces it.
bool isBillPasswordDigest(const QString &stored);
// Whether `typed` matches a stored value, letter case included.
bool matchesBillPassword(const QString &stored, const QString &typed);

// Checks a typed password against Billwd, read afresh; a missing value
// reads as the installation's initial password, whose digest the check then
// stores, and nothing matches when the installation has none. A matching
// older digest is stored anew in the stretched form.
bool checkBillPassword(const QString &typed);
// Stores the digest of a new password (any text, the empty one included).
void setBillPassword(const QString &password);
// setBillPassword, written through to the settings file at once: when the
// file cannot be written the change is undone, so the old password stays in
// force, and RuntimeError(PathFileAccess) names the file.
void storeBillPassword(const QString &password);
// Billwd back to the installation's initial password: the stored value is
// removed, so that nothing is stretched until the first check (and no
// password opens the removal when the installation has none).
void resetBillPassword();

}  // namespace caldrimont
