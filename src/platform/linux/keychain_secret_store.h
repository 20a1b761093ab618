#pragma once
// The desktop's Secret Service (GNOME Keyring, KWallet) through QtKeychain.
#include "platform/secret_store.h"

namespace brindale::platform {

class KeychainSecretStore final : public SecretStore {
 public:
  SecretOutcome Read(const QString& key) override;
  SecretOutcome Write(const QString& key, const QString& secret) override;
};

}  // namespace brindale::platform
