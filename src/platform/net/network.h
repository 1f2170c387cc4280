#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace bw {

class Files;
class Owner;
class Transfer;
class TransferThread;

// Requests to web servers. Nothing here blocks: an answer comes in a later tick, once, and not at all if its owner
// has died. Only http and https are fetched, redirects included, and certificates are always verified.
class Network {
 public:
  // Names a request, for cancelling it.
  enum class RequestId { none };
  using OnResponse = std::function<void(const HttpResponse&)>;
  using OnProbe = std::function<void(bool reached)>;

  explicit Network(const Files& files);
  ~Network();

  RequestId get(const Owner& owner, const HttpRequest& request, OnResponse onResponse);
  // Saves a body of status 200 as `fileName` in the temporary directory. The response is ok() only when the whole
  // file is there; otherwise an earlier file of that name stays as it was.
  RequestId download(const Owner& owner, const HttpRequest& request, const std::string& fileName,
                     OnResponse onResponse);

  // Whether the host and port of `url` accept a TCP connection within `timeout`, the name look-up included.
  // Nothing is sent. An empty or malformed address is not reached, and nobody is dialled.
  RequestId probe(const Owner& owner, const std::string& url, Ms timeout, OnProbe onProbe);
  // The same probe with a time-out long enough for a slow network.
  RequestId testReachable(const Owner& owner, const std::string& url, OnProbe onProbe);
  // The same probe for a caller that cannot go on without the answer: the one call that does block.
  bool probeAndWait(const std::string& url, Ms timeout);

  // The callback will not run. Harmless for a request that has ended.
  void cancel(RequestId id);
  // Whether a request is under way.
  bool isBusy() const;
  // Counts as a request under way for as long as the result is held; for whatever else reads from the network.
  std::shared_ptr<void> markBusy() const { return otherUsers_; }

  // Trusts the certificates of a PEM file beside the system's.
  void trustCertificate(const std::string& pemPath) { extraCertificate_ = pemPath; }
  // That file, for whatever else speaks TLS; empty when there is none.
  const std::string& extraCertificate() const { return extraCertificate_; }

  // Delivers what has ended, oldest request first.
  void tick();

 private:
  struct Pending;
  using OnEnd = std::function<void(HttpResponse)>;

  RequestId start(const Owner& owner, std::shared_ptr<Transfer> transfer, OnEnd onEnd);

  const Files& files_;
  std::string extraCertificate_;
  std::vector<Pending> pending_;
  std::shared_ptr<void> otherUsers_ = std::make_shared<char>();
  int lastId_ = 0;
  std::unique_ptr<TransferThread> thread_;  // Started by the first request; most runs make none.
};

}  // namespace bw
