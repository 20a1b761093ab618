#pragma once
// The password book's key: 32 random bytes that seal each entry's secrets
// (XChaCha20-Poly1305). The key itself is stored only wrapped, under a key
// derived (Argon2id) from the login password and, once more, from the
// secret answer; changing the password wraps the same key again.
#include <QString>
#include <array>
#include <optional>

namespace brindale::secrets {

class BookKey {
 public:
  static constexpr int kBytes = 32;
  static BookKey Random();
  BookKey(const BookKey& other) = default;
  BookKey& operator=(const BookKey& other) = default;
  ~BookKey();

  const unsigned char* data() const { return bytes_.data(); }

 private:
  BookKey() = default;
  friend std::optional<BookKey> UnwrapBookKey(const QString& wrapped, const QString& secret);
  std::array<unsigned char, kBytes> bytes_{};
};

// The key wrapped under `secret` at the current cost, as text for a column;
// empty when memory ran out.
QString WrapBookKey(const BookKey& key, const QString& secret);
// Nothing when `secret` is not the one the key was wrapped under, or the
// text was damaged.
std::optional<BookKey> UnwrapBookKey(const QString& wrapped, const QString& secret);

// Entry values as stored: sealed text, bound to its column so values cannot
// be swapped between columns unnoticed.
bool IsSealed(const QString& stored);
QString SealText(const BookKey& key, const QString& column, const QString& text);
// Nothing when the value was not sealed under this key for this column.
std::optional<QString> OpenSealed(const BookKey& key, const QString& column, const QString& stored);

}  // namespace brindale::secrets
