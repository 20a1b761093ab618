#pragma once
// Wrong passwords and wrong secret answers slow the next try down: each
// user's count of wrong tries in a row and the time of the last one are
// kept in the user's folder (so a restart does not reset them), and after
// the first few every try must wait longer, up to five minutes. The right
// secret resets the count.
#include <QString>

#include "core/paths/install_paths.h"
#include "core/util/clock.h"
#include "core/util/user_message.h"

namespace brindale {

class WrongTries {
 public:
  explicit WrongTries(InstallPaths paths, const Clock& clock = ProgramClock());

  // Seconds before `user` may try again; 0 when a try may be made now.
  int SecondsToWait(const QString& user) const;
  void Failed(const QString& user) const;
  void Succeeded(const QString& user) const;

  // The wait after `wrongInARow` wrong tries.
  static int DelayAfter(int wrongInARow);

 private:
  QString FileOf(const QString& user) const;

  InstallPaths paths_;
  const Clock& clock_;
};

struct SecretCheck {
  enum class Result { Right, Wrong, MustWait };
  Result result = Result::Wrong;
  int waitSeconds = 0;
  bool right() const { return result == Result::Right; }
};

// Checks `typed` against `stored` (a verifier or older clear text) unless
// the user must wait first, and counts the outcome.
SecretCheck CheckSecret(const WrongTries& tries, const QString& user, const QString& stored, const QString& typed);

// "Too many wrong tries ..." with the seconds to wait.
UserMessage WaitMessage(int seconds);

}  // namespace brindale
