#pragma once

#include <functional>
#include <optional>

#include "characters/faces.h"

namespace bw {

class Mouth;

// Shows one face at a time and keeps at most one more waiting. The mouth sets the rhythm: it runs forward, holds its
// pose and runs back, and only then does the next face start. A new request drops the hold, so faces flow into each
// other instead of jumping.
class FaceSequencer {
 public:
  using StartFace = std::function<void(const FaceRequest&)>;

  // `startFace` sets the mouth running.
  FaceSequencer(Mouth& mouth, StartFace startFace);
  FaceSequencer(const FaceSequencer&) = delete;
  FaceSequencer& operator=(const FaceSequencer&) = delete;
  ~FaceSequencer() = default;

  // Replaces the face that is waiting, if one is.
  void setFace(FaceRequest request);

 private:
  bool hasReverse() const;
  void onMouthEnded();
  void playReverseOrNext();
  void startNextFace();

  Mouth& mouth_;
  StartFace startFace_;
  FaceRequest current_;
  std::optional<FaceRequest> pending_;
  TimerSlot mouthHold_;
};

}  // namespace bw
