#pragma once
// A socket failure as the system names it: Qt reports a kind of error and
// its own wording, where a user looking the failure up wants the system's
// error number ("111") and words ("Connection refused").
#include <QAbstractSocket>
#include <QString>

namespace brindale::timesync {

struct SystemError {
  int number = 0;  // an errno value
  QString words;   // what the system says for it
};

// Qt folds several system errors into NetworkError and tells them apart
// only by its text, so both are needed. A failure with no system error
// behind it is EIO.
SystemError SocketSystemError(QAbstractSocket::SocketError error, const QString& qtText);

}  // namespace brindale::timesync
