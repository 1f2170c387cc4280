#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/owner.h"

namespace bw {

// A pointer that reads empty once its target has been removed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), watch_(target.watch()) {}
  Ref(T* target) : target_(target), watch_(target ? target->watch() : Watch()) {}
  // For an interface or a member that lives as long as `owner` does.
  Ref(T& target, const Owner& owner) : target_(&target), watch_(owner.watch()) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.get()), watch_(other.watch()) {}

  T* get() const { return watch_.isLive() ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return watch_.isLive(); }
  const Watch& watch() const { return watch_; }
  void reset() { *this = Ref(); }

  bool operator==(const T* other) const { return get() == other; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  Watch watch_;
};

}  // namespace bw
