#pragma once
// What every test peer needs: a free loopback port, a way to run the event
// loop until something happened, and a clean stop of the child process.
#include <QProcess>
#include <functional>

namespace brindale::test {

// A loopback port where nothing listens (a connection there is refused).
quint16 UnusedLoopbackPort();

// Runs the thread's event loop until done() or the time is up; true if done.
bool SpinEventsUntil(const std::function<bool()>& done, int timeoutMs = 10000);

// Terminates a peer process, kills it if it will not go, and reaps it.
void StopPeerProcess(QProcess& process);

}  // namespace brindale::test
