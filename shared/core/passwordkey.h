#pragma once

#include <QByteArray>

namespace suite {

// PBKDF2 with HMAC-SHA-256 (RFC 8018): a key of `keyBytes` bytes stretched
// from a secret and a salt over `iterations` rounds, so that a stored key
// costs a guesser as many rounds per guess.
QByteArray pbkdf2Sha256(const QByteArray &secret, const QByteArray &salt, int iterations, int keyBytes);

}  // namespace suite
