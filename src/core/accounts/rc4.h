#pragma once
// The standard RC4 stream cipher: enciphering and deciphering are the same
// XOR with the keystream, keyed afresh on every call.
#include <QByteArray>

namespace brindale {

QByteArray Rc4(const QByteArray& data, const QByteArray& key);

}  // namespace brindale
