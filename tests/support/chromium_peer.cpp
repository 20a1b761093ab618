/*
 * Starts and watches the helper processes the browser tests talk to: a headless Chromium with
 * remote debugging and a Python static page server, both on 127.0.0.1. Each constructor launches
 * its process, then tries a TCP connect every 50 ms until the port answers, the process exits or a
 * deadline passes. It records the port only on success, so a zero port means not ready.
 * EnterPrivateNetwork unshares a user and network namespace, maps the current ids onto themselves
 * and brings the loopback up, setting the flag InPrivateNetwork reports.
 */
#include "support/chromium_peer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "support/peer_support.h"

namespace brindale::test {
namespace {
// Set only once every step of EnterPrivateNetwork has succeeded; stays false otherwise.
bool g_private = false;

// Sends the whole text in one write call, since the kernel's id map files take a mapping in a
// single write; false when the open fails or fewer bytes are written.
bool WriteProcFile(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = write(fd, text.data(), text.size()) == ssize_t(text.size());
  close(fd);
  return written;
}

// A new network namespace starts with its loopback down, so this reads the flags of lo, adds up
// and running and writes them back; true only when both ioctls succeed.
bool LoopbackUp() {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  request.ifr_flags = short(request.ifr_flags | IFF_UP | IFF_RUNNING);
  up = up && ioctl(fd, SIOCSIFFLAGS, &request) == 0;
  close(fd);
  return up;
}

// A connect that completes within 200 ms counts as a listener; the probe socket closes when it
// goes out of scope.
bool Listening(quint16 port) {
  QTcpSocket probe;
  probe.connectToHost(QStringLiteral("127.0.0.1"), port);
  return probe.waitForConnected(200);
}

QString DevToolsPortFile(const QString& profile) { return profile + QStringLiteral("/DevToolsActivePort"); }
}  // namespace

bool EnterPrivateNetwork() {
  // Read before unshare, because once in the new user namespace the process has no mapped ids
  // until the map files are written.
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
  // The same ids inside, so files keep their owners.
  WriteProcFile("/proc/self/setgroups", "deny");
  // Each map line is inside id, outside id, count, so for uid 1000 it reads 1000 1000 1. An
  // unprivileged process may write gid_map only after setgroups has been set to deny, which is why
  // that write comes first.
  if (!WriteProcFile("/proc/self/uid_map", std::to_string(uid) + ' ' + std::to_string(uid) + " 1\n") ||
      !WriteProcFile("/proc/self/gid_map", std::to_string(gid) + ' ' + std::to_string(gid) + " 1\n") || !LoopbackUp()) {
    std::fprintf(stderr, "private network namespace made but not usable\n");
    return false;
  }
  g_private = true;
  return true;
}

bool InPrivateNetwork() { return g_private; }

// Every early return leaves port_ at 0, so running() reports the failure alongside the failed
// test.
ChromiumPeer::ChromiumPeer(quint16 port) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  if (program.isEmpty()) {
    ADD_FAILURE() << "chromium is not installed; scripts/setup.sh installs it";
    return;
  }
  QStringList args{QStringLiteral("--headless"), QStringLiteral("--remote-debugging-address=127.0.0.1"),
                   QStringLiteral("--remote-debugging-port=%1").arg(port),
                   QStringLiteral("--user-data-dir=") + profile_.path(),
                   // Our stopper must be the only one deciding.
                   QStringLiteral("--disable-popup-blocking"),
                   QStringLiteral("--host-resolver-rules=MAP alpha.test 127.0.0.1, MAP *.alpha.test 127.0.0.1, "
                                  "MAP beta.test 127.0.0.1, MAP * ~NOTFOUND , EXCLUDE 127.0.0.1"),
                   QStringLiteral("--no-first-run"), QStringLiteral("--no-default-browser-check"),
                   QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                   QStringLiteral("--disable-sync"), QStringLiteral("--disable-gpu"), QStringLiteral("--mute-audio")};
  // Chromium refuses to run as root with its sandbox.
  if (geteuid() == 0) args << QStringLiteral("--no-sandbox");
  args << QStringLiteral("about:blank");
  process_.setProgram(program);
  process_.setArguments(args);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.setStandardOutputFile(QProcess::nullDevice());
  process_.start();
  if (!process_.waitForStarted(10000)) {
    ADD_FAILURE() << "chromium did not start: " << process_.errorString().toStdString();
    return;
  }
  // Given no port, the browser names the one it chose in the profile.
  const QDeadlineTimer deadline(30000);
  // With an explicit port that port is probed directly. With 0 the first line of
  // DevToolsActivePort, once the browser has written it, holds the chosen port. The loop also ends
  // if the browser exits.
  while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
    quint16 listening = port;
    QFile file(DevToolsPortFile(profile_.path()));
    if (port == 0 && file.open(QIODevice::ReadOnly)) listening = quint16(file.readLine().trimmed().toUInt());
    if (listening != 0 && Listening(listening)) {
      port_ = listening;
      return;
    }
    QThread::msleep(50);
  }
  ADD_FAILURE() << "chromium did not open its DevTools port";
  // After the 30-second deadline the browser is stopped so it does not outlive the failed test.
  Stop();
}

ChromiumPeer::~ChromiumPeer() { Stop(); }

void ChromiumPeer::Stop() {
  // Cleared first so running() is false from here on, whatever StopPeerProcess does.
  port_ = 0;
  StopPeerProcess(process_);
}

PageServer::PageServer(const QString& folder) {
  const quint16 port = UnusedLoopbackPort();
  process_.setProgram(QStringLiteral("python3"));
  process_.setArguments({QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("-b"),
                         QStringLiteral("127.0.0.1"), QStringLiteral("-d"), folder, QString::number(port)});
  process_.setStandardOutputFile(QProcess::nullDevice());
  // http.server logs each request to standard error, so that stream becomes the log Log() reads.
  process_.setStandardErrorFile(logFolder_.filePath(QStringLiteral("requests.log")));
  process_.start();
  const QDeadlineTimer deadline(10000);
  // A server that exits early or never listens leaves port_ at 0; the destructor still stops the
  // process.
  while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
    if (Listening(port)) {
      port_ = port;
      return;
    }
    QThread::msleep(50);
  }
  ADD_FAILURE() << "the page server did not listen";
}

PageServer::~PageServer() { StopPeerProcess(process_); }

QString PageServer::Log() const {
  QFile file(logFolder_.filePath(QStringLiteral("requests.log")));
  // Empty when the log cannot be opened, for example before the server has written anything.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace brindale::test
