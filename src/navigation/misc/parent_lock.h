#pragma once

#include <array>
#include <functional>

#include "foundation/services.h"
#include "platform/display/group.h"

namespace bw {

class LockPanel;

struct ParentLockRequest {
  // Usually the scene. Without one the panel lies on the stage.
  Ref<Group> groupToInsert;
  // Called once, when the gate closes; never for a panel that went with its group.
  std::function<void(bool passed)> returnFunc;
};

// The grown-up gate: a modal panel that asks, in words, for one of six numbers to be held down. The game has one,
// and it shows one gate at a time.
class ParentLock {
 public:
  explicit ParentLock(const Services& services) : services_(services) {}

  // While a gate is open the request is dropped, and the result is false.
  bool show(ParentLockRequest request);
  // Shows the gate, or passes at once in a build that has it switched off.
  void guard(ParentLockRequest request);
  // Still true while the panel fades out and while `returnFunc` runs.
  bool isOpen() const;
  // Closes an open gate as not passed.
  void onExitTouched();

 private:
  const Services& services_;
  Ref<LockPanel> panel_;
  std::array<int, 9> numbers_{1, 2, 3, 4, 5, 6, 7, 8, 9};
};

}  // namespace bw
