#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace bw {

class Owner;

struct HttpRequest {
  std::string url;
  // For the whole request, from the name look-up to the last byte, in real time.
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  // A longer body fails the request.
  std::size_t maxBytes = 8 << 20;
};

struct HttpResponse {
  // 0 when no whole answer came; `error` then says why.
  int status = 0;
  std::string error;
  std::string body;
  std::string contentType;
  // Where the answer came from, after any redirects.
  std::string url;

  bool ok() const { return status == 200; }
};

// Requests to web servers. Nothing here blocks: an answer comes in a later tick, once, and not at all if its owner
// has died. Only http and https are fetched, redirects included, and certificates are always verified.
class Network {
 public:
  // Names a request, for cancelling it.
  enum class RequestId { none };
  using OnResponse = std::function<void(const HttpResponse&)>;
  using OnProbe = std::function<void(bool reached)>;

  Network();
  ~Network();

  RequestId get(Owner& owner, const HttpRequest& request, OnResponse onResponse);
  // Saves a body of status 200 as `fileName` in the temporary directory. The response is ok() only when the whole
  // file is there; otherwise an earlier file of that name stays as it was.
  RequestId download(Owner& owner, const HttpRequest& request, const std::string& fileName, OnResponse onResponse);

  // Whether the host and port of `url` accept a TCP connection within `timeout`, the name look-up included.
  // Nothing is sent. An empty or malformed address is not reached, and nobody is dialled.
  RequestId probe(Owner& owner, const std::string& url, std::chrono::milliseconds timeout, OnProbe onProbe);
  // The same probe with a time-out long enough for a slow network.
  RequestId testReachable(Owner& owner, const std::string& url, OnProbe onProbe);
  // The same probe for a caller that cannot go on without the answer: the one call that does block.
  bool probeAndWait(const std::string& url, std::chrono::milliseconds timeout);

  // The callback will not run. Harmless for a request that has ended.
  void cancel(RequestId id);
  // Whether a request is under way.
  bool isBusy() const;

  // Trusts the certificates of a PEM file beside the system's. False when it cannot be read.
  bool trustCertificate(const std::string& pemPath);

  // Moves the transfers on and delivers those that have ended.
  void tick();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace bw
