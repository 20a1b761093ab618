/*
 * Handles the password book's key with libsodium. A random book key is wrapped under the user's
 * secret: Argon2id derives a wrapping key, and XChaCha20-Poly1305 encrypts the book key with it.
 * The result is stored as a prefixed, '$'-separated text holding the cost, the salt and the
 * ciphertext. Single column values are sealed with the same cipher into prefixed base64, with the
 * column name as associated data. The public routines that reach the library call EnsureSodium
 * first, and derived keys and key plaintexts are zeroed after use.
 */
#include "core/secrets/book_key.h"

#include <sodium.h>

#include <QByteArray>
#include <QStringList>

#include "core/secrets/derivation_cost.h"
#include "core/secrets/sodium_init.h"

namespace brindale::secrets {
namespace {

const QString kWrapPrefix = QStringLiteral("$bookkey1$");
const QString kSealPrefix = QStringLiteral("$sealed1$");
constexpr char kWrapContext[] = "brindale password book key";
constexpr auto kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr auto kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;

using Secret = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;

// Wipes the derived key when it goes out of scope.
struct DerivedKey {
  // Starts as zeros; the destructor wipes it on every return path of Wrap and Unwrap, failures
  // included.
  Secret bytes{};
  ~DerivedKey() { sodium_memzero(bytes.data(), bytes.size()); }
};

// The UTF-8 copy of the secret is wiped whatever the outcome. A nonzero result from crypto_pwhash,
// for instance when the memory cannot be had, gives false.
bool Derive(DerivedKey& out, const QString& secret, const QByteArray& salt, DerivationCost cost) {
  QByteArray text = secret.toUtf8();
  const int rc = crypto_pwhash(out.bytes.data(), out.bytes.size(), text.constData(), text.size(),
                               reinterpret_cast<const unsigned char*>(salt.constData()), cost.passes, cost.memoryBytes,
                               crypto_pwhash_ALG_ARGON2ID13);
  sodium_memzero(text.data(), text.size());
  return rc == 0;
}

// Output layout is nonce, then ciphertext, then tag, so n plain bytes give 24 + n + 16 bytes. The
// context is authenticated but not stored, and the caller must pass it again to decrypt.
QByteArray Encrypt(const unsigned char* key, const QByteArray& plain, const QByteArray& context) {
  QByteArray out(kNonceBytes + plain.size() + kTagBytes, Qt::Uninitialized);
  auto* nonce = reinterpret_cast<unsigned char*>(out.data());
  randombytes_buf(nonce, kNonceBytes);
  unsigned long long written = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(
      nonce + kNonceBytes, &written, reinterpret_cast<const unsigned char*>(plain.constData()), plain.size(),
      reinterpret_cast<const unsigned char*>(context.constData()), context.size(), nullptr, nonce, key);
  return out;
}

std::optional<QByteArray> Decrypt(const unsigned char* key, const QByteArray& sealed, const QByteArray& context) {
  // Anything shorter than a nonce plus a tag cannot be a sealed value. A wrong key, a wrong
  // context or any altered byte makes the decrypt fail.
  if (sealed.size() < qsizetype(kNonceBytes + kTagBytes)) return std::nullopt;
  const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
  QByteArray plain(sealed.size() - kNonceBytes - kTagBytes, Qt::Uninitialized);
  unsigned long long length = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &length, nullptr,
                                                 nonce + kNonceBytes, sealed.size() - kNonceBytes,
                                                 reinterpret_cast<const unsigned char*>(context.constData()),
                                                 context.size(), nonce, key) != 0)
    return std::nullopt;
  return plain;
}

// ok is only ever set to false here, so several decodes can share one flag and be checked once
// afterwards.
QByteArray FromBase64(const QString& text, bool& ok) {
  auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  ok = ok && decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
  return decoded.decoded;
}

}  // namespace

BookKey BookKey::Random() {
  EnsureSodium();
  BookKey key;
  randombytes_buf(key.bytes_.data(), key.bytes_.size());
  return key;
}

BookKey::~BookKey() { sodium_memzero(bytes_.data(), bytes_.size()); }

QString WrapBookKey(const BookKey& key, const QString& secret) {
  EnsureSodium();
  QByteArray salt(crypto_pwhash_SALTBYTES, Qt::Uninitialized);
  randombytes_buf(salt.data(), salt.size());
  const DerivationCost cost = CurrentDerivationCost();
  DerivedKey wrapping;
  // An empty string tells the caller that the derivation failed.
  if (!Derive(wrapping, secret, salt, cost)) return {};
  const QByteArray plain(reinterpret_cast<const char*>(key.data()), BookKey::kBytes);
  const QByteArray sealed = Encrypt(wrapping.bytes.data(), plain, kWrapContext);
  // Stored as prefix, then passes$memory$salt$ciphertext, with the binary parts in base64. Keeping
  // the cost beside the key lets a key wrapped under an earlier cost still be unwrapped.
  return kWrapPrefix + QStringList{QString::number(cost.passes), QString::number(cost.memoryBytes),
                                   QString::fromLatin1(salt.toBase64()), QString::fromLatin1(sealed.toBase64())}
                           .join(u'$');
}

std::optional<BookKey> UnwrapBookKey(const QString& wrapped, const QString& secret) {
  EnsureSodium();
  if (!wrapped.startsWith(kWrapPrefix)) return std::nullopt;
  const QStringList parts = wrapped.mid(kWrapPrefix.size()).split(u'$');
  if (parts.size() != 4) return std::nullopt;
  bool ok = true, passesOk = false, memoryOk = false;
  // Each number reports its own parse result, while both base64 fields share the flag ok.
  const DerivationCost cost{parts[0].toULongLong(&passesOk), std::size_t(parts[1].toULongLong(&memoryOk))};
  const QByteArray salt = FromBase64(parts[2], ok);
  const QByteArray sealed = FromBase64(parts[3], ok);
  // A damaged or planted cost must not make the derivation run for ever.
  const DerivationCost most = ProductDerivationCost();
  // The cost is checked before any derivation: each stored figure may be at most four times the
  // product figure, and the salt must have exactly the library's salt size.
  if (!ok || !passesOk || !memoryOk || salt.size() != qsizetype(crypto_pwhash_SALTBYTES) || cost.passes > 4 * most.passes ||
      cost.memoryBytes > 4 * most.memoryBytes)
    return std::nullopt;
  DerivedKey wrapping;
  if (!Derive(wrapping, secret, salt, cost)) return std::nullopt;
  auto plain = Decrypt(wrapping.bytes.data(), sealed, kWrapContext);
  // Only a plaintext of exactly the key size is accepted; the temporary copy is wiped once it has
  // been copied into the key.
  if (!plain || plain->size() != BookKey::kBytes) return std::nullopt;
  BookKey key;
  std::copy(plain->begin(), plain->end(), key.bytes_.begin());
  sodium_memzero(plain->data(), plain->size());
  return key;
}

// Only the prefix is tested, so any stored text that begins with it is treated as sealed.
bool IsSealed(const QString& stored) { return stored.startsWith(kSealPrefix); }

QString SealText(const BookKey& key, const QString& column, const QString& text) {
  EnsureSodium();
  // The column name is the associated data, so a value opens only under the column it was sealed
  // for.
  return kSealPrefix + QString::fromLatin1(Encrypt(key.data(), text.toUtf8(), column.toUtf8()).toBase64());
}

// Returns nothing when the prefix is missing, the base64 is bad or authentication fails.
std::optional<QString> OpenSealed(const BookKey& key, const QString& column, const QString& stored) {
  if (!IsSealed(stored)) return std::nullopt;
  EnsureSodium();
  bool ok = true;
  const QByteArray sealed = FromBase64(stored.mid(kSealPrefix.size()), ok);
  if (!ok) return std::nullopt;
  auto plain = Decrypt(key.data(), sealed, column.toUtf8());
  if (!plain) return std::nullopt;
  return QString::fromUtf8(*plain);
}

}  // namespace brindale::secrets
