#include "platform/linux/linux_connectivity.h"

#include <QNetworkInterface>

namespace brindale::platform {

bool LinuxConnectivity::IsOnline(int* flags, QString* connectionName) const {
  for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
    const auto f = iface.flags();
    if (f.testFlag(QNetworkInterface::IsLoopBack)) continue;
    if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning)) continue;
    if (iface.addressEntries().isEmpty()) continue;
    if (flags) *flags = static_cast<int>(f.toInt());
    if (connectionName) *connectionName = iface.humanReadableName();
    return true;
  }
  if (flags) *flags = 0;
  if (connectionName) connectionName->clear();
  return false;
}

}  // namespace brindale::platform
