#pragma once
// Debian's xandikos as the test's own child on 127.0.0.1: a private data
// folder holding one user's calendar and address book, made as the server
// makes them for a new user. It asks for no password (Brindale sends one
// all the same). Unlike Radicale it tells what changed since a sync token
// as the difference between the collection then and now.
#include <QString>

#include "support/dav_peer.h"

namespace brindale::test {

class XandikosPeer final : public DavPeer {
 public:
  explicit XandikosPeer(const QString& user);
};

}  // namespace brindale::test
