#pragma once

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <string>

#include "platform/net/http.h"

namespace bw {

// One request or probe as libcurl sees it. It is set up on the game's thread and may then run on another, which
// alone touches it until isFinished(); only abandon() may be called meanwhile.
class Transfer {
 public:
  // A transfer with a bad address is finished at once, having failed.
  static std::shared_ptr<Transfer> get(const HttpRequest& request, const std::string& extraCertificate);
  static std::shared_ptr<Transfer> probe(const std::string& url, Ms timeout);

  Transfer(const std::string& url, Ms timeout);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* handle() const { return handle_.get(); }
  // Collects the outcome and closes the handle.
  void finish(CURLcode result);
  bool isFinished() const { return finished_; }
  void abandon() { abandoned_ = true; }
  bool isAbandoned() const { return abandoned_; }

  // A probe has reached its host when the response has no error.
  HttpResponse takeResponse() { return std::move(response_); }

 private:
  static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self);
  std::string infoText(CURLINFO what) const;

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_;
  std::size_t maxBytes_ = 0;
  HttpResponse response_;
  std::atomic<bool> finished_ = false;
  std::atomic<bool> abandoned_ = false;
};

}  // namespace bw
