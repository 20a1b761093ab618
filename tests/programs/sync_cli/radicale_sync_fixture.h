#pragma once
// The sync tests against Radicale, with the sync-collection report or
// without, by the test's parameter.
#include "programs/sync_cli/dav_sync_fixture.h"
#include "support/radicale_peer.h"

namespace brindale::test {

inline const QString kLatin1Mark = QStringLiteral("(Latin-1)");

class RadicaleSyncTest : public DavSyncTest<bool> {
 protected:
  const DavPeer& Server() const override { return server_; }

  // An item whose text holds kLatin1Mark is kept as a server that stores
  // the bytes it was given keeps a card in Latin-1.
  RadicalePeer server_{kSyncAccount, kSyncPassword, GetParam(), {"--latin1", kLatin1Mark}};
};

}  // namespace brindale::test
