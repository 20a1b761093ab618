#pragma once
// The alarm clock's log: what it could not do on its own, with no window to
// say it in (a user database it had to skip, a flag it could not write).
// Lines go to a text file, each with its date and time; a file grown past
// its limit is kept once as "<name>.old" and begun again.
#include <QString>
#include <QStringList>

namespace brindale::tocsin {

class DeliveryLog {
 public:
  static constexpr qint64 kLimitBytes = 512 * 1024;

  // An empty path keeps the lines in memory only.
  explicit DeliveryLog(QString path = {});

  const QString& path() const { return path_; }
  // The lines written during this run, oldest first (the last few hundred).
  const QStringList& Lines() const { return lines_; }

  void Write(const QString& text);

 private:
  QString path_;
  QStringList lines_;
};

// The log of the alarm clock that runs for this desktop user, in the
// suite's settings folder.
QString DefaultDeliveryLogPath();

}  // namespace brindale::tocsin
