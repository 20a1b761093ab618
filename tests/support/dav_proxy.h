#pragma once
// dav_proxy.py as the test's own child on 127.0.0.1 in front of a server the
// test started: everything passes through but the query for a whole
// collection, which the faults given (the script's options) refuse or spoil.
#include <QString>
#include <QStringList>

#include "support/dav_peer.h"

namespace brindale::test {

class DavProxy final : public DavPeer {
 public:
  DavProxy(const DavPeer& server, const QStringList& faults = {});
  // Every request passed on so far, in order: "PROPFIND", "REPORT calendar-multiget 100".
  QStringList Requests() const;
};

}  // namespace brindale::test
