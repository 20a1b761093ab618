/*
 * Turns login secrets into Argon2id verifier strings and checks typed secrets against what is
 * stored, whether a verifier or clear text left from the older program. New verifiers take the
 * current derivation cost, while checking reads the salt and cost written inside the stored
 * verifier.
 */
#include "core/secrets/verifier.h"

#include <sodium.h>

#include "core/secrets/derivation_cost.h"
#include "core/secrets/sodium_init.h"

namespace brindale::secrets {

bool IsVerifier(const QString& stored) {
  // A clear password is at most 25 characters; a verifier is far longer.
  return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)) && stored.size() > 50;
}

QString MakeVerifier(const QString& secret) {
  EnsureSodium();
  const QByteArray bytes = secret.toUtf8();
  const DerivationCost cost = CurrentDerivationCost();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, bytes.constData(), bytes.size(), cost.passes, cost.memoryBytes,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    return {};
  return QString::fromLatin1(out);
}

bool MatchesStored(const QString& stored, const QString& typed) {
  // Clear text is compared exactly, and a null stored value never matches, not even an empty typed
  // one.
  if (!IsVerifier(stored)) return !stored.isNull() && stored == typed;
  EnsureSodium();
  const QByteArray verifier = stored.toLatin1();
  const QByteArray bytes = typed.toUtf8();
  return crypto_pwhash_str_verify(verifier.constData(), bytes.constData(), bytes.size()) == 0;
}

}  // namespace brindale::secrets
