#pragma once
// The control's session log: newest entry first, kept to a few thousand
// characters so a control that runs for weeks in Tocsin does not grow.
#include <QDateTime>
#include <QString>

namespace brindale::mail {

class MailLog {
 public:
  static constexpr int kCutAbove = 10000;
  static constexpr int kKeep = 5000;

  void Add(const QString& text, const QDateTime& now);
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

}  // namespace brindale::mail
