#pragma once

// The per-user settings of the bill part: the short names of the six
// agencies (ComA..ComF), the selected agency (OptValue) and the password that
// guards the removal of stored bills (Billwd). They live in the program's
// settings under "BillsKv/Current Version"; every value is a string.

#include <QString>

namespace caldrimont {

// The removal password an installation starts with. It is stored only as a
// salted digest, never as this text.
inline constexpr const char *InitialBillPassword = "wqnvtp";

inline constexpr const char *BillSettingsGroup = "BillsKv/Current Version";
inline constexpr const char *BillPasswordKey = "Billwd";
inline constexpr const char *SelectedAgencyKey = "OptValue";

// A stored value of the bill part, `fallback` when it is missing.
QString billSetting(const QString &name, const QString &fallback = QString());
// Stores a value. The password is refused here: it goes through
// setBillPassword, so that it is never written in the clear.
void setBillSetting(const QString &name, const QString &value);
bool hasBillSetting(const QString &name);

// "salt:digest", both in lower-case hex: a random 16-byte salt and the
// SHA-256 digest of the salt followed by the password's UTF-8 bytes.
QString billPasswordDigest(const QString &password);
// Whether a stored value has the digest form (anything else is an old clear
// value, compared as it stands until the next change replaces it).
bool isBillPasswordDigest(const QString &stored);
// Whether `typed` matches a stored value, letter case included.
bool matchesBillPassword(const QString &stored, const QString &typed);

// Checks a typed password against Billwd, read afresh; a missing value
// reads as the empty password.
bool checkBillPassword(const QString &typed);
// Stores the digest of a new password (any text, the empty one included).
void setBillPassword(const QString &password);
// Billwd back to the installation's initial password.
void resetBillPassword();

}  // namespace caldrimont
