#pragma once
// A CalDAV/CardDAV server a test started on 127.0.0.1 in a folder of its
// own, whichever it is: the sync's tests run one table of cases against
// each. What starts one is the subclass's constructor.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace brindale::test {

class DavPeer {
 public:
  virtual ~DavPeer();  // the server stopped and reaped
  DavPeer(const DavPeer&) = delete;
  DavPeer& operator=(const DavPeer&) = delete;

  bool Running() const { return port_ != 0; }
  const QString& Failure() const { return failure_; }  // why it does not run
  QString Url() const;                                 // http://127.0.0.1:PORT/

 protected:
  DavPeer() = default;

  QTemporaryDir dir_;
  QProcess process_;
  quint16 port_ = 0;
  QString failure_;
};

}  // namespace brindale::test
