#pragma once

#include "characters/character_config.h"
#include "platform/display/sprite.h"

namespace bw {

// A character's mouth, with the sequences cut from its mouth sheet. It moves to where the layout wants each of them.
class Mouth final : public Sprite {
 public:
  Mouth(Attach at, const SheetPtr& sheet, const CharacterConfig& config, Log& log);

  // After a forward run and after a reverse one.
  Callback onEnded;

  void playForward(MouthSequence sequence);
  // These concern the sequence last played forward.
  void playReverse();
  bool isReversible() const;
  bool holdsPose() const;
  bool isReversing() const { return reversing_; }

 private:
  void moveIntoPlace();

  PieceLayout<MouthSequence> layout_;
  MouthSequence forward_ = MouthSequence::simple;
  bool reversing_ = false;
};

}  // namespace bw
