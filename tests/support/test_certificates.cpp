/*
 * Makes the test TLS files by running the openssl command line in the object's own temporary
 * folder, and points OpenSSL's trust store at one CA file through environment variables. The
 * constructor's steps run in order, each reading files the earlier ones wrote. ok_ starts true,
 * the first failing step turns it false, and Run then skips every later step. TrustedAuthority
 * sets the variables when built and removes them when destroyed.
 */
#include "support/test_certificates.h"

#include <QFile>
#include <QProcess>

namespace brindale::test {

TestCertificates::TestCertificates() {
  Run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Brindale Test CA", "-keyout",
       Path("ca.key"), "-out", Path("ca.pem")});
  Run({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", Path("server.key"), "-out",
       Path("server.csr")});
  QFile ext(Path("san.ext"));
  // The extension file must exist before the signing step names it with -extfile; a failed open or
  // write also clears ok_.
  ok_ = ok_ && ext.open(QIODevice::WriteOnly) && ext.write("subjectAltName=IP:127.0.0.1\n") > 0;
  ext.close();
  Run({"x509", "-req", "-in", Path("server.csr"), "-CA", Path("ca.pem"), "-CAkey", Path("ca.key"), "-CAcreateserial",
       "-days", "2", "-extfile", Path("san.ext"), "-out", Path("server.pem")});
  Run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
       "subjectAltName=IP:127.0.0.1", "-keyout", Path("self.key"), "-out", Path("self.pem")});
}

void TestCertificates::Run(const QStringList& args) {
  if (!ok_) return;
  QProcess openssl;
  openssl.start(QStringLiteral("openssl"), args);
  // Counts as success only when openssl ends by itself within 30 seconds with exit code 0; a
  // program that cannot start fails the wait.
  ok_ = openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

TrustedAuthority::TrustedAuthority(const QString& caFile) {
  qputenv("SSL_CERT_FILE", caFile.toLocal8Bit());
  qputenv("SSL_CERT_DIR", QByteArray("/nonexistent"));
}

// Both variables are unset, not put back to what they held before.
TrustedAuthority::~TrustedAuthority() {
  qunsetenv("SSL_CERT_FILE");
  qunsetenv("SSL_CERT_DIR");
}

}  // namespace brindale::test
