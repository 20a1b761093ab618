#pragma once
#include <QString>

namespace brindale::platform {

// What became of reading or keeping a secret: the secret (when read), or the
// reason, and whether a secret service answered at all.
struct [[nodiscard]] SecretOutcome {
  bool done = false;
  QString secret;
  QString reason;
  bool noService = false;  // nothing on this desktop keeps secrets
};

// The desktop's keyring (the Secret Service): passwords of accounts on other
// servers are kept there, never in Brindale's own files.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  virtual SecretOutcome Read(const QString& key) = 0;
  virtual SecretOutcome Write(const QString& key, const QString& secret) = 0;
};

}  // namespace brindale::platform
