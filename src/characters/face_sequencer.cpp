/*
 * Turns the mouth's end events and one hold timer into a chain of forward run, hold, reverse and
 * next face. current_ steers the running face, and startNextFace takes up pending_.
 */
#include "characters/face_sequencer.h"

#include <utility>

#include "characters/mouth.h"

namespace bw {

FaceSequencer::FaceSequencer(Mouth& mouth, StartFace startFace) : mouth_(mouth), startFace_(std::move(startFace)) {
  mouth_.onEnded = [this] { onMouthEnded(); };
}

void FaceSequencer::setFace(FaceRequest request) {
  const bool startNow = request.startNow;
  pending_ = std::move(request);
  if (startNow) return startNextFace();
  if (mouthHold_.isPending()) return playReverseOrNext();
  if (!mouth_.isPlaying()) return startNextFace();
  // The forward run is not cut off, but its hold shrinks to nothing. During a reverse this changes
  // nothing, since its end starts the next face anyway.
  current_.holdTime = 0ms;
}

bool FaceSequencer::hasReverse() const {
  return mouth_.isReversible() && !current_.skipReverse;
}

void FaceSequencer::onMouthEnded() {
  if (mouth_.isReversing()) return startNextFace();
  if (!mouth_.holdsPose()) return playReverseOrNext();
  mouthHold_ = mouth_.after(current_.holdTime, [this] { playReverseOrNext(); });
}

void FaceSequencer::playReverseOrNext() {
  mouthHold_.cancel();
  if (!hasReverse()) return startNextFace();
  mouth_.playReverse();
}

void FaceSequencer::startNextFace() {
  mouthHold_.cancel();
  // Emptied before the call, so a start nested inside the callback cannot run it a second time.
  const Callback onFaceComplete = std::exchange(current_, {}).onFaceComplete;
  // The completion may ask for the next face, which then starts inside this call.
  if (!pending_ && onFaceComplete) onFaceComplete();
  if (!pending_) return;
  // A copy, since its own start may replace it.
  const FaceRequest next = *std::exchange(pending_, std::nullopt);
  current_ = next;
  startFace_(next);
}

}  // namespace bw
