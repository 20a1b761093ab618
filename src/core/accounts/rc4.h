#pragma once
// The standard RC4 stream cipher: enciphering and deciphering are the same
// XOR with the keystream, keyed afresh on every call.
#include <QByteArray>
#include <QString>

#include "core/util/result.h"

namespace brindale {

QByteArray Rc4(const QByteArray& data, const QByteArray& key);

// Reads `source` whole, runs RC4 over it and writes the result to `target`,
// replacing it. The source is left in place.
Status CryptFile(const QString& source, const QString& target, const QByteArray& key);

}  // namespace brindale
