/*
 * Turns keychain jobs into awaitable tasks. Empty text stands for a missing entry in both
 * directions: reading one yields "", and writing "" deletes it.
 */
#include "platform/device/desktop/edges/SystemKeyring.h"

#include <qt6keychain/keychain.h>

#include <stdexcept>

#include "platform/engine/Promise.h"

namespace velmora {
namespace {

constexpr auto kService = "Velmora";

/// Runs a job, which deletes itself when it has finished; yields the text that it has read, if any.
Task<std::string> Finish(QKeychain::Job* job, const std::string& entry) {
  const Promise<std::string> finished;
  // The handler holds its own copy of the promise, since this function returns before the job
  // ends. It is connected before the start so that no result is missed.
  QObject::connect(job, &QKeychain::Job::finished, [finished](QKeychain::Job* done) {
    // A missing entry is no error, so deleting one twice succeeds.
    if (done->error() != QKeychain::NoError && done->error() != QKeychain::EntryNotFound) {
      finished.Reject(Error::Of(std::runtime_error(done->errorString().toStdString())));
      return;
    }
    // Null for write and delete jobs, which therefore resolve with "".
    const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done);
    finished.Resolve(read ? read->textData().toStdString() : "");
  });
  // Without a keyring the job fails rather than storing the secret in plain text.
  job->setInsecureFallback(false);
  job->setKey(QString::fromStdString(entry));
  job->start();
  return finished.Result();
}

}  // namespace

Task<std::string> SystemKeyring::Read(std::string entry) {
  co_return co_await Finish(new QKeychain::ReadPasswordJob(kService), entry);
}

Task<> SystemKeyring::Write(std::string entry, std::string secret) {
  if (secret.empty()) {
    co_await Finish(new QKeychain::DeletePasswordJob(kService), entry);
    co_return;
  }
  auto* job = new QKeychain::WritePasswordJob(kService);
  job->setTextData(QString::fromStdString(secret));
  co_await Finish(job, entry);
}

}  // namespace velmora
