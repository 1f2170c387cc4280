#include "platform/net/transfer_thread.h"

#include <pthread.h>

#include <csignal>
#include <utility>

#include "platform/net/transfer.h"

namespace bw {
namespace {

// The thread is woken for all that matters; this only bounds its sleep.
constexpr int kLongestSleepMs = 60'000;

// Writing to a connection that the server has closed must be an error, not the end of the program.
void blockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

TransferThread::TransferThread() : multi_(curl_multi_init(), curl_multi_cleanup), thread_([this] { run(); }) {}

TransferThread::~TransferThread() {
  stopping_ = true;
  wake();
  thread_.join();
}

void TransferThread::add(std::shared_ptr<Transfer> transfer) {
  const std::scoped_lock lock(arrivalsMutex_);
  arrivals_.push_back(std::move(transfer));
  wake();
}

void TransferThread::wake() {
  curl_multi_wakeup(multi_.get());
}

void TransferThread::run() {
  blockBrokenPipeSignal();
  while (!stopping_) {
    startArrivals();
    int stillRunning = 0;
    curl_multi_perform(multi_.get(), &stillRunning);
    finishEnded();
    curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMs, nullptr);
  }
  for (const auto& transfer : running_) finish(*transfer, CURLE_ABORTED_BY_CALLBACK);
}

void TransferThread::startArrivals() {
  const std::scoped_lock lock(arrivalsMutex_);
  for (auto& transfer : std::exchange(arrivals_, {})) {
    if (curl_multi_add_handle(multi_.get(), transfer->handle()) == CURLM_OK) {
      running_.push_back(std::move(transfer));
    } else {
      transfer->finish(CURLE_FAILED_INIT);
    }
  }
}

void TransferThread::finishEnded() {
  int messagesLeft = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &messagesLeft)) {
    const CURLMsg ended = *message;  // Finishing the transfer frees the original.
    for (const auto& transfer : running_) {
      if (transfer->handle() == ended.easy_handle) finish(*transfer, ended.data.result);
    }
  }
  for (const auto& transfer : running_) {
    if (transfer->isAbandoned() && !transfer->isFinished()) finish(*transfer, CURLE_ABORTED_BY_CALLBACK);
  }
  std::erase_if(running_, [](const auto& transfer) { return transfer->isFinished(); });
}

void TransferThread::finish(Transfer& transfer, CURLcode result) {
  curl_multi_remove_handle(multi_.get(), transfer.handle());
  transfer.finish(result);
}

}  // namespace bw
