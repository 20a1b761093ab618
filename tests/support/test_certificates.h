#pragma once
// TLS for test peers: a certificate authority made by the test (openssl),
// a server certificate for 127.0.0.1 signed by it ("server.pem" and
// "server.key"), and one signed by itself that nobody trusts ("self.pem",
// "self.key").
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace brindale::test {

class TestCertificates {
 public:
  TestCertificates();
  bool ok() const { return ok_; }
  QString Path(const QString& name) const { return dir_.filePath(name); }

 private:
  void Run(const QStringList& args);
  QTemporaryDir dir_;
  bool ok_ = true;
};

// The system's trusted authorities, as OpenSSL reads them, are the test CA
// alone while this lives (for this process and the children it starts).
class TrustedAuthority {
 public:
  explicit TrustedAuthority(const QString& caFile);
  ~TrustedAuthority();
};

}  // namespace brindale::test
