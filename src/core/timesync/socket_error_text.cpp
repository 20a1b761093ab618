/*
 * Turns a Qt socket error into an errno value and the C library's words for it. Most error kinds
 * map directly to one errno, while NetworkError is told apart by the start of Qt's text. Anything
 * that is not matched becomes EIO.
 */
#include "core/timesync/socket_error_text.h"

#include <cerrno>
#include <cstring>

namespace brindale::timesync {
namespace {

// The entries are tried in table order as case-insensitive prefixes, and the first match wins. For
// example, "Connection timed out while…" gives ETIMEDOUT, and text that matches no entry gives
// EIO.
int NetworkErrorNumber(const QString& qtText) {
  struct Wording {
    const char* text;
    int number;
  };
  static constexpr Wording kWordings[] = {
      {"Connection timed out", ETIMEDOUT},  {"Host unreachable", EHOSTUNREACH},
      {"Network unreachable", ENETUNREACH}, {"Address already in use", EADDRINUSE},
      {"The address is protected", EACCES}, {"Network dropped connection on reset", ENETRESET},
  };
  for (const Wording& wording : kWordings)
    if (qtText.startsWith(QLatin1String(wording.text), Qt::CaseInsensitive)) return wording.number;
  return EIO;
}

// Any error kind not listed here, including ones Qt may add later, falls to EIO.
int ErrorNumber(QAbstractSocket::SocketError error, const QString& qtText) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
      return ECONNREFUSED;
    case QAbstractSocket::RemoteHostClosedError:
      return ECONNRESET;
    case QAbstractSocket::HostNotFoundError:
      return EHOSTUNREACH;
    case QAbstractSocket::SocketAccessError:
      return EACCES;
    case QAbstractSocket::SocketResourceError:
      return EMFILE;
    case QAbstractSocket::SocketTimeoutError:
      return ETIMEDOUT;
    case QAbstractSocket::DatagramTooLargeError:
      return EMSGSIZE;
    case QAbstractSocket::AddressInUseError:
      return EADDRINUSE;
    case QAbstractSocket::SocketAddressNotAvailableError:
      return EADDRNOTAVAIL;
    case QAbstractSocket::UnsupportedSocketOperationError:
      return EOPNOTSUPP;
    case QAbstractSocket::NetworkError:
      return NetworkErrorNumber(qtText);
    default:
      return EIO;
  }
}

}  // namespace

// The words come from strerror, decoded with the local 8-bit encoding, so they may follow the
// system's locale.
SystemError SocketSystemError(QAbstractSocket::SocketError error, const QString& qtText) {
  const int number = ErrorNumber(error, qtText);
  return {number, QString::fromLocal8Bit(std::strerror(number))};
}

}  // namespace brindale::timesync
