/*
 * Starts web requests and hands their outcomes to callbacks on the thread that calls tick(). Each
 * request is kept in a list with a watch on its owner, while a transfer thread, created when first
 * needed, does the work. tick() looks for finished transfers, drops those whose owner has died and
 * calls back for the rest. probeAndWait() bypasses both list and thread.
 */
#include "platform/net/network.h"

#include <algorithm>
#include <utility>

#include "platform/core/owner.h"
#include "platform/device/files.h"
#include "platform/net/transfer.h"
#include "platform/net/transfer_thread.h"

namespace bw {
namespace {

constexpr Ms kReachabilityTimeout = 5s;

}  // namespace

struct Network::Pending {
  RequestId id;
  Watch owner;
  std::shared_ptr<Transfer> transfer;
  OnEnd onEnd;
};

Network::Network(const Files& files) : files_(files) {}

// Defined here because `Pending` and `TransferThread` are incomplete types in the header, and
// destroying the members needs them whole.
Network::~Network() = default;

Network::RequestId Network::get(const Owner& owner, const HttpRequest& request, OnResponse onResponse) {
  return start(owner, Transfer::get(request, extraCertificate_), std::move(onResponse));
}

Network::RequestId Network::download(const Owner& owner, const HttpRequest& request, const std::string& fileName,
                                     OnResponse onResponse) {
  auto save = [this, fileName, onResponse = std::move(onResponse)](HttpResponse response) {
    if (response.ok() && !files_.write(fileName, Directory::temporary, response.body)) {
      // Replacing the whole response resets the status to 0, so ok() is false for the caller
      // although the server answered 200.
      response = {.error = "The file could not be saved"};
    }
    if (onResponse) onResponse(response);
  };
  return start(owner, Transfer::get(request, extraCertificate_), std::move(save));
}

Network::RequestId Network::probe(const Owner& owner, const std::string& url, Ms timeout, OnProbe onProbe) {
  return start(owner, Transfer::probe(url, timeout), [onProbe = std::move(onProbe)](const HttpResponse& response) {
    // A probe only connects and gets no HTTP status, so ok() would be false even on success; the
    // missing error is what counts.
    if (onProbe) onProbe(response.error.empty());
  });
}

Network::RequestId Network::testReachable(const Owner& owner, const std::string& url, OnProbe onProbe) {
  return probe(owner, url, kReachabilityTimeout, std::move(onProbe));
}

bool Network::probeAndWait(const std::string& url, Ms timeout) {
  const auto transfer = Transfer::probe(url, timeout);
  // A bad address has already finished the transfer, which then has no handle to perform.
  if (!transfer->isFinished()) transfer->finish(curl_easy_perform(transfer->handle()));
  return transfer->takeResponse().error.empty();
}

Network::RequestId Network::start(const Owner& owner, std::shared_ptr<Transfer> transfer, OnEnd onEnd) {
  // A transfer that failed at once skips the thread but still joins the list, so its callback
  // comes from tick() and never from inside the call that started it.
  if (!transfer->isFinished()) {
    if (!thread_) thread_ = std::make_unique<TransferThread>();
    thread_->add(transfer);
  }
  // Numbers start at 1, so `none` is not given to a request.
  const RequestId id{++lastId_};
  pending_.push_back({id, owner.watch(), std::move(transfer), std::move(onEnd)});
  return id;
}

void Network::cancel(RequestId id) {
  const auto request = std::ranges::find(pending_, id, &Pending::id);
  if (request == pending_.end()) return;
  // The thread may be using the transfer, so it is only flagged here; shared ownership lets the
  // list drop it at once.
  request->transfer->abandon();
  if (thread_) thread_->wake();
  pending_.erase(request);
}

bool Network::isBusy() const {
  // One reference is the member itself; more mean that somebody holds a result of markBusy().
  return otherUsers_.use_count() > 1 ||
         std::ranges::any_of(pending_, [](const Pending& request) { return request.owner.isLive(); });
}

void Network::tick() {
  // A callback may start or cancel requests and end owners, so each request is looked up when its turn comes.
  std::vector<RequestId> ids;
  // Requests that callbacks add during this tick are not in the list of numbers and wait for the
  // next one.
  for (const Pending& request : pending_) ids.push_back(request.id);

  for (const RequestId id : ids) {
    const auto request = std::ranges::find(pending_, id, &Pending::id);
    if (request == pending_.end()) continue;
    if (!request->owner.isLive()) {
      cancel(id);
    } else if (request->transfer->isFinished()) {
      // Moved out and erased before the call, because the callback may change `pending_` and leave
      // the iterator invalid.
      const Pending ended = std::move(*request);
      pending_.erase(request);
      if (ended.onEnd) ended.onEnd(ended.transfer->takeResponse());
    }
  }
}

}  // namespace bw
