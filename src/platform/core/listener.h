#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/owner.h"

namespace bw {

template <class Signature>
class Listener;

// One object's handler for one kind of event, and whether it is registered. A handler may replace or remove
// itself while it runs.
template <class Result, class... Args>
class Listener<Result(Args...)> {
 public:
  using Handler = std::function<Result(Args...)>;

  void listen(Handler handler) {
    setHandler(std::move(handler));
    add();
  }
  // Leaves the registration as it is.
  void setHandler(Handler handler) { handler_ = handler ? std::make_shared<Handler>(std::move(handler)) : nullptr; }
  void add() { registered_ = true; }
  // Unregisters and keeps the handler for a later add().
  void suspend() { registered_ = false; }
  // Unregisters and forgets the handler. Does nothing to a listener that is not registered.
  void remove() {
    if (registered_) *this = Listener();
  }

  bool hasHandler() const { return handler_ != nullptr; }
  bool isRegistered() const { return registered_; }
  bool isListening() const { return registered_ && handler_; }

  Result dispatch(Args... args) const { return registered_ ? call(args...) : Result(); }
  // Runs the handler, registered or not.
  Result call(Args... args) const {
    const auto running = handler_;
    return running ? (*running)(args...) : Result();
  }

 private:
  std::shared_ptr<Handler> handler_;
  bool registered_ = false;
};

// One subscription to a Signal. Dropping the handle leaves the subscription in place.
class Connection {
 public:
  struct State {
    Watch owner;
    bool connected = true;
    bool isLive() const { return connected && owner.isLive(); }
  };

  Connection() = default;
  explicit Connection(std::weak_ptr<State> state) : state_(std::move(state)) {}

  bool isConnected() const {
    const auto state = state_.lock();
    return state && state->isLive();
  }
  void disconnect() {
    if (const auto state = state_.lock()) state->connected = false;
  }

 private:
  std::weak_ptr<State> state_;
};

// An event with any number of subscribers, called in the order in which they came. One that joins during an
// emit waits for the next; one that leaves during it is not called.
template <class... Args>
class Signal {
 public:
  Connection connect(const Owner& owner, std::function<void(Args...)> handler) {
    slots_.push_back(std::make_shared<Slot>(Slot{{owner.watch()}, std::move(handler)}));
    return Connection(slots_.back());
  }

  void emit(Args... args) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->isLive(); });
    for (const auto& slot : std::vector(slots_)) {
      if (slot->isLive()) slot->handler(args...);
    }
  }

 private:
  struct Slot : Connection::State {
    std::function<void(Args...)> handler;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace bw
