/*
 * Brings up a private CUPS scheduler on a free loopback port with a cups-pdf queue that writes
 * PDFs into a scratch folder, for printing tests. The constructor calls Start, which returns an
 * empty string on success or the reason, kept in failure_. Start checks for root and the installed
 * pieces, writes the configuration into the scratch folder, then runs cupsd in its own mount
 * namespace with /etc/cups and /var/spool/cups-pdf bind-mounted onto scratch subfolders. It waits
 * for the port and adds the queue with lpadmin. Printed lists the PDFs that are complete.
 */
#include "support/cups_peer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <unistd.h>

#include "support/peer_support.h"

namespace brindale::test {
namespace {

const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

void WriteFile(const QString& path, const QString& text) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
}

}  // namespace

// QTemporaryDir replaces the XXXXXX with a unique suffix; dir_.isValid() is checked in Start
// before use.
CupsPeer::CupsPeer() : dir_(QStringLiteral("/tmp/brindale-cups-XXXXXX")) { failure_ = Start(); }

CupsPeer::~CupsPeer() { StopPeerProcess(scheduler_); }

QString CupsPeer::server() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

QStringList CupsPeer::Printed() const {
  QStringList files;
  for (const QFileInfo& info : QDir(dir_.filePath("out")).entryInfoList({"*.pdf"}, QDir::Files)) {
    // Ghostscript is done with the file once its last line is written.
    QFile file(info.filePath());
    // Only the last 16 bytes are searched for %%EOF, so a file still being written is skipped; a
    // file of 16 bytes or fewer never counts.
    if (file.open(QIODevice::ReadOnly) && file.size() > 16 && file.seek(file.size() - 16) &&
        file.readAll().contains("%%EOF"))
      files << info.filePath();
  }
  return files;
}

void CupsPeer::WriteConfiguration() {
  const QString d = dir_.path();
  for (const char* folder : {"root", "etc", "cups-pdf", "out", "spool/tmp", "cache", "state", "logs"})
    QDir(d).mkpath(QString::fromLatin1(folder));
  WriteFile(d + "/root/cupsd.conf", QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nWebInterface No\n"
                                                   "Browsing No\nDefaultShared No\n"
                                                   "<Location />\nOrder allow,deny\nAllow 127.0.0.1\n</Location>\n"
                                                   "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n"
                                                   "</Policy>\n")
                                        .arg(port_));
  WriteFile(d + "/root/cups-files.conf",
            QStringLiteral("ServerRoot %1/root\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                           "StateDir %1/state\nAccessLog %1/logs/access_log\nErrorLog %1/logs/error_log\n"
                           "PageLog %1/logs/page_log\nUser lp\nGroup lp\n"
                           "SystemGroup root\nFileDevice No\n")
                .arg(d));
  // Written to etc, which is mounted over /etc/cups, so the backend finds it at its usual place
  // and sends its output, spool and log into the scratch folder.
  WriteFile(d + "/etc/cups-pdf.conf",
            QStringLiteral("Out %1/out\nAnonDirName %1/out\nSpool %1/cups-pdf\nLog %1/logs\nGrp root\n").arg(d));
}

QString CupsPeer::Start() {
  if (::geteuid() != 0) return QStringLiteral("cups-pdf prints only for a scheduler running as root");
  for (const QString& needed : {QStringLiteral("/usr/sbin/cupsd"), kBackend, kPpd})
    if (!QFileInfo::exists(needed)) return needed + QStringLiteral(" is not installed");
  if (!dir_.isValid()) return QStringLiteral("no scratch folder");
  // The filters run as lp and must reach the spool.
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  // Chosen before WriteConfiguration, which writes the port into cupsd.conf.
  port_ = UnusedLoopbackPort();
  WriteConfiguration();
  const QString d = dir_.path();
  scheduler_.setProcessChannelMode(QProcess::MergedChannels);
  // Private propagation keeps both bind mounts inside the scheduler's namespace, away from the
  // host's /etc/cups. exec makes cupsd take the place of sh in the started process.
  scheduler_.start(QStringLiteral("unshare"),
                   {"--mount", "--propagation", "private", "sh", "-c",
                    QStringLiteral("mount --bind %1/etc /etc/cups && mount --bind %1/cups-pdf /var/spool/cups-pdf && "
                                   "exec /usr/sbin/cupsd -f -c %1/root/cupsd.conf -s %1/root/cups-files.conf")
                        .arg(d)});
  const bool listening = SpinEventsUntil(
      [this] {
        // Returning true on exit ends the wait early; the state check after it tells a dead
        // scheduler from a listening one.
        if (scheduler_.state() == QProcess::NotRunning) return true;
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), port_);
        return probe.waitForConnected(100);
      },
      20000);
  if (!listening || scheduler_.state() == QProcess::NotRunning)
    return QStringLiteral("the scheduler did not start: ") + QString::fromLocal8Bit(scheduler_.readAll());
  QProcess lpadmin;
  // -E enables the queue and lets it accept jobs, -v sends its jobs to the cups-pdf backend and -P
  // gives it the cups-pdf PPD.
  lpadmin.start(QStringLiteral("lpadmin"), {"-h", server(), "-p", Queue(), "-E", "-v", "cups-pdf:/", "-P", kPpd});
  if (!lpadmin.waitForFinished(20000) || lpadmin.exitCode() != 0)
    return QStringLiteral("lpadmin failed: ") + QString::fromLocal8Bit(lpadmin.readAllStandardError());
  return {};
}

}  // namespace brindale::test
