/*
 * Reads and writes secrets under the service name Brindale in the desktop keyring, and each call
 * runs one QtKeychain job to its end before it returns. Finish blocks in a local event loop until
 * the job signals finished, then turns the job's error into a SecretOutcome, where noService marks
 * the errors that mean no usable keyring rather than a missing entry.
 */
#include "platform/linux/keychain_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace brindale::platform {
namespace {

const QString kService = QStringLiteral("Brindale");

SecretOutcome Finish(QKeychain::Job& job) {
  // The job lives on the caller's stack, so it must not delete itself once it has finished.
  job.setAutoDelete(false);
  // Never the plain-text file QtKeychain falls back to without a keyring.
  job.setInsecureFallback(false);
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
  SecretOutcome out;
  out.done = job.error() == QKeychain::NoError;
  if (!out.done) {
    out.reason = job.errorString();
    out.noService = job.error() == QKeychain::NoBackendAvailable || job.error() == QKeychain::AccessDeniedByUser ||
                    job.error() == QKeychain::OtherError;
  }
  return out;
}

}  // namespace

SecretOutcome KeychainSecretStore::Read(const QString& key) {
  QKeychain::ReadPasswordJob job(kService);
  job.setKey(key);
  SecretOutcome out = Finish(job);
  if (out.done) out.secret = job.textData();
  if (job.error() == QKeychain::EntryNotFound) out.noService = false;
  return out;
}

SecretOutcome KeychainSecretStore::Write(const QString& key, const QString& secret) {
  QKeychain::WritePasswordJob job(kService);
  job.setKey(key);
  job.setTextData(secret);
  return Finish(job);
}

}  // namespace brindale::platform
