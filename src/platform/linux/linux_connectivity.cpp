/*
 * Walks the interfaces in Qt's order and reports the first one that is not loopback, is up and
 * running, and has at least one address; with none, the default offline state.
 */
#include "platform/linux/linux_connectivity.h"

#include <QNetworkInterface>

namespace brindale::platform {

ConnectionState LinuxConnectivity::Connection() const {
  for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
    const auto f = iface.flags();
    if (f.testFlag(QNetworkInterface::IsLoopBack)) continue;
    if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning)) continue;
    if (iface.addressEntries().isEmpty()) continue;
    return {true, static_cast<int>(f.toInt()), iface.humanReadableName()};
  }
  return {};
}

}  // namespace brindale::platform
