#pragma once
// Login secrets (the password, the secret answer) as they are stored: an
// Argon2id verifier ("$argon2id$..." with its own salt and cost), or the
// clear text an account file or database of the older program holds until
// the user's next login converts it.
#include <QString>

namespace brindale::secrets {

bool IsVerifier(const QString& stored);
// A fresh verifier at the current cost; empty when memory ran out.
QString MakeVerifier(const QString& secret);
// `typed` is the secret `stored` stands for (exact, letter case too).
bool MatchesStored(const QString& stored, const QString& typed);

}  // namespace brindale::secrets
