#pragma once

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace bw {

class Transfer;

// Runs transfers side by side, away from the game's thread, where a TLS handshake would cost frames.
class TransferThread {
 public:
  TransferThread();
  // Drops whatever is still running.
  ~TransferThread();

  void add(std::shared_ptr<Transfer> transfer);
  // Has the thread look for abandoned transfers now.
  void wake();

 private:
  void run();
  void startArrivals();
  void finishEnded();
  void finish(Transfer& transfer, CURLcode result);

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
  std::mutex arrivalsMutex_;
  std::vector<std::shared_ptr<Transfer>> arrivals_;
  std::vector<std::shared_ptr<Transfer>> running_;  // The thread's own.
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace bw
