/*
 * Runs the key schedule over a fresh 256-byte state, then XORs each byte of a copy of the data
 * with the next keystream byte. No state survives the call, so the same key and data always give
 * the same output.
 */
#include "core/accounts/rc4.h"

#include <array>
#include <utility>

namespace brindale {

QByteArray Rc4(const QByteArray& data, const QByteArray& key) {
  std::array<unsigned char, 256> s{};
  for (int i = 0; i < 256; ++i) s[i] = static_cast<unsigned char>(i);
  if (!key.isEmpty()) {
    unsigned j = 0;
    for (int i = 0; i < 256; ++i) {
      j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xFF;
      std::swap(s[i], s[j]);
    }
  }
  QByteArray out(data);
  unsigned i = 0, j = 0;
  for (qsizetype n = 0; n < out.size(); ++n) {
    i = (i + 1) & 0xFF;
    j = (j + s[i]) & 0xFF;
    std::swap(s[i], s[j]);
    out[n] = static_cast<char>(static_cast<unsigned char>(out[n]) ^ s[(s[i] + s[j]) & 0xFF]);
  }
  return out;
}

}  // namespace brindale
