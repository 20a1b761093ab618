#pragma once
// A CUPS scheduler of the test's own on 127.0.0.1 with one queue,
// "BrindaleTest", that prints through Debian's cups-pdf into a folder of
// the test. Everything it keeps (configuration, spool, logs) lies in a
// folder it removes again; cups-pdf reads its settings from /etc/cups and
// logs to /var/spool/cups-pdf, so the scheduler runs in a mount namespace
// of its own in which private folders are bound over those two.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace brindale::test {

class CupsPeer {
 public:
  CupsPeer();
  ~CupsPeer();
  CupsPeer(const CupsPeer&) = delete;
  CupsPeer& operator=(const CupsPeer&) = delete;

  // Empty when the scheduler and its queue are up; otherwise why not.
  const QString& failure() const { return failure_; }
  // "127.0.0.1:PORT", for CUPS_SERVER.
  QString server() const;
  static QString Queue() { return QStringLiteral("BrindaleTest"); }
  // The PDF files cups-pdf has finished so far.
  QStringList Printed() const;

 private:
  QString Start();
  void WriteConfiguration();

  QTemporaryDir dir_;
  quint16 port_ = 0;
  QProcess scheduler_;
  QString failure_;
};

}  // namespace brindale::test
