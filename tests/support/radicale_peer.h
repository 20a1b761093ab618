#pragma once
// Debian's Radicale as the test's own child on 127.0.0.1: a private storage
// folder, htpasswd users, and optionally without the sync-collection report
// and the PUT of a whole collection, or with the quirks of other servers
// (radicale_peer.py names them), proven to serve before the test talks to it.
#include <QString>
#include <QStringList>

#include "support/dav_peer.h"

namespace brindale::test {

class RadicalePeer final : public DavPeer {
 public:
  RadicalePeer(const QString& user, const QString& password, bool syncCollection = true,
               const QStringList& quirks = {});
  // The folder of the user's collections in the server's storage.
  QString StoragePath(const QString& user) const;
  // The number of calendar resources stored for the user.
  int StoredItems(const QString& user) const;
  // The path of every PUT the server was sent, in order.
  QStringList Puts() const;
};

}  // namespace brindale::test
