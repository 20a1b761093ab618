/*
 * Shared teardown and address of every DAV peer: the destructor hands the process to
 * StopPeerProcess, and Url is built from port_.
 */
#include "support/dav_peer.h"

#include "support/peer_support.h"

namespace brindale::test {

DavPeer::~DavPeer() { StopPeerProcess(process_); }

QString DavPeer::Url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }

}  // namespace brindale::test
