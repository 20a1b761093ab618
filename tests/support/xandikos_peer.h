#pragma once
// Debian's xandikos as the test's own child on 127.0.0.1: a private data
// folder holding one user's calendar and address book, made as the server
// makes them for a new user. It asks for no password (Brindale sends one
// all the same). Unlike Radicale it tells what changed since a sync token
// as the difference between the collection then and now.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "support/dav_peer.h"

namespace brindale::test {

class XandikosPeer final : public DavPeer {
 public:
  explicit XandikosPeer(const QString& user);
  ~XandikosPeer() override;
  XandikosPeer(const XandikosPeer&) = delete;
  XandikosPeer& operator=(const XandikosPeer&) = delete;

  bool Running() const override { return port_ != 0; }
  QString Failure() const override { return failure_; }
  QString Url() const override;

 private:
  QTemporaryDir dir_;
  QProcess process_;
  quint16 port_ = 0;
  QString failure_;
};

}  // namespace brindale::test
