#pragma once
// The question the permission window asks about one popup, and its answer.
// Nobody answering for 30 seconds blocks the popup; the time is read from
// the injectable clock, so the rule runs in tests without waiting.
#include <QDateTime>
#include <QString>

#include "core/util/clock.h"

namespace brindale::windbreak {

inline constexpr qint64 kAutoDenyMs = 30'000;

class PermissionPrompt {
 public:
  enum class Result { Undecided = 0, Allow = 1, Block = 2 };

  PermissionPrompt(const QString& pageTitle, const Clock& clock = ProgramClock());

  static QString Question() { return QStringLiteral("Would you like to allow a popup window triggerd by:"); }
  const QString& Subject() const { return subject_; }

  void Allow() { Answer(Result::Allow); }
  void Block() { Answer(Result::Block); }
  // Blocks once 30 seconds have passed without an answer; true when it did.
  bool CheckTime();
  // How long until CheckTime() would block (0 once due).
  qint64 MsUntilAutoDeny() const;

  Result result() const { return result_; }

 private:
  void Answer(Result result);

  const Clock& clock_;
  QString subject_;
  QDateTime shownAt_;
  Result result_ = Result::Undecided;
};

}  // namespace brindale::windbreak
