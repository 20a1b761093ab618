#pragma once
// "Now" comes from one injectable clock so every time rule can be tested at
// any date. Programs use the system clock; tests set a fixed one.
#include <QDateTime>

namespace brindale {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime Now() const = 0;  // local time
  QDate Today() const { return Now().date(); }
};

class SystemNow final : public Clock {
 public:
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(QDateTime now) : now_(std::move(now)) {}
  QDateTime Now() const override { return now_; }
  void Set(QDateTime now) { now_ = std::move(now); }
  void AdvanceSeconds(qint64 s) { now_ = now_.addSecs(s); }

 private:
  QDateTime now_;
};

// The clock of the running program; SystemNow unless a test replaced it.
const Clock& ProgramClock();
void SetProgramClock(const Clock* clock);  // nullptr restores the system clock

}  // namespace brindale
