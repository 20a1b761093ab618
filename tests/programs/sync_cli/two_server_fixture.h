#pragma once
// The sync tests that run one table of cases against Radicale and against
// xandikos: the test's parameter names the server, started afresh for each
// test. xandikos tells what changed since a sync token as the difference
// between the collection then and now, and spells what it stores in its
// own way; Radicale lists what it was told: faults one hides, the other shows.
#include <memory>
#include <string>
#include <vector>

#include "programs/sync_cli/dav_sync_fixture.h"
#include "support/radicale_peer.h"
#include "support/xandikos_peer.h"

namespace brindale::test {

class TwoServerSyncTest : public DavSyncTest<std::string> {
 protected:
  const DavPeer& Server() const override { return *server_; }

 private:
  static std::unique_ptr<DavPeer> StartPeer(const std::string& server) {
    if (server == "Radicale") return std::make_unique<RadicalePeer>(kSyncAccount, kSyncPassword);
    return std::make_unique<XandikosPeer>(kSyncAccount);
  }
  std::unique_ptr<DavPeer> server_ = StartPeer(GetParam());
};

// The parameters, and the tests' names of them.
inline const std::vector<std::string> kDavServers{"Radicale", "Xandikos"};
inline std::string ServerName(const ::testing::TestParamInfo<std::string>& param) { return param.param; }

}  // namespace brindale::test
