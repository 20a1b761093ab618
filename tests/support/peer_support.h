#pragma once
// What every test peer needs: a free loopback port, a way to run the event
// loop until something happened, and a clean stop of the child process.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace brindale::test {

// A loopback port where nothing listens (a connection there is refused).
quint16 UnusedLoopbackPort();

// Runs the thread's event loop until done() or the time is up; true if done.
bool SpinEventsUntil(const std::function<bool()>& done, int timeoutMs = 10000);

// Terminates a peer process, kills it if it will not go, and reaps it.
void StopPeerProcess(QProcess& process);

// Starts a server that says nothing first (HTTP) on a free loopback port,
// with the arguments for that port, until it takes connections there; it
// dies with the test. Its output goes where `process` was set to send it.
// A port found free may be taken before the server binds it, so a few are
// tried. The port, or 0 with `failure` telling why.
quint16 StartListeningPeer(QProcess& process, const QString& name, const QString& program,
                           const std::function<QStringList(quint16 port)>& arguments, QString& failure);

}  // namespace brindale::test
