#pragma once

#include <memory>

namespace bw {

// Tells whether an Owner is still live, also after it has been freed.
class Watch {
 public:
  Watch() = default;
  bool isLive() const { return live_ && *live_; }

 private:
  friend class Owner;
  explicit Watch(std::shared_ptr<const bool> live) : live_(std::move(live)) {}

  std::shared_ptr<const bool> live_;
};

// What timers, tweens, listeners and requests belong to. They end with it, so their callbacks may capture it.
// Every node is an owner; anything else derives from this class or keeps one as a member.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner() { retire(); }

  bool isLive() const { return *live_; }
  Watch watch() const { return Watch(live_); }

 protected:
  // Ends the owner's life ahead of its destruction.
  void retire() { *live_ = false; }

 private:
  std::shared_ptr<bool> live_ = std::make_shared<bool>(true);
};

}  // namespace bw
