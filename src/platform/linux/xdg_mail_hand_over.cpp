#include "platform/linux/xdg_mail_hand_over.h"

#include <QFileInfo>
#include <QProcess>

namespace brindale::platform {

bool XdgMailHandOver::StartMessage(const QString& attachment, const QString& subject, const QString& body) {
  // Each value is one argument: no shell reads them.
  return QProcess::startDetached(QStringLiteral("xdg-email"),
                                 {QStringLiteral("--attach"), QFileInfo(attachment).absoluteFilePath(),
                                  QStringLiteral("--subject"), subject, QStringLiteral("--body"), body});
}

}  // namespace brindale::platform
