#pragma once

#include <optional>
#include <vector>

#include "foundation/common/random_table.h"
#include "level/model/block.h"
#include "monsters/cheese_monster_sequences.h"

namespace bw::cheese_monster {

// One sequence to play.
struct FaceStep {
  Face id = Face::simple;
  bool mute = false;  // of a smile
  Ref<Block> objToLick;
  std::optional<Ms> stay;  // the last picture is held this long
};

// Of a pair of sequences, the one for that side.
constexpr Face bySide(Facing side, Face left, Face right) {
  return side == Facing::left ? left : right;
}

// The whole picture of a cheese monster, and its voice. It is always in one sequence, and returns to rest by itself.
class FaceSprite : public Sprite {
 public:
  FaceSprite(Attach at, const SheetPtr& sheet, Block& monster);

  // Until this is called it shows a still.
  void wake();
  void reset();

  Face showing() const { return showing_; }
  SeqType seqType() const { return sequenceOf(showing_).seqType; }
  // Follows a new sequence when that has begun, not when it is asked for.
  Facing dir() const { return dir_; }
  bool isEating() const { return seqType() == SeqType::eat; }
  bool isResting() const { return seqType() == SeqType::simple || seqType() == SeqType::smileSmall; }
  bool isUpset() const { return showing_ == Face::annoyed || showing_ == Face::hitOnHead; }
  // Whether the last chew ended less than `time` ago, and facing `dir` if that is given.
  bool chewedWithin(Ms time, std::optional<Facing> dir = {}) const;

  // Ends whatever was playing or waiting. `onSeqComplete` takes the place of the return to rest.
  void playFaceSequence(const FaceStep& step, Callback onSeqComplete = {});
  void playFaceChain(std::vector<FaceStep> chain);
  void showSimpleFace(std::optional<Facing> dir = {}, std::optional<Ms> delay = {});
  // Nothing happens when it already looks that way, or is annoyed.
  void turnFace(Facing side, Callback onSeqComplete = {});
  // From the way it looks now.
  Face turnTowards(Facing side) const;
  Face turnToFront() const { return bySide(dir_, Face::turnLeftToFront, Face::turnRightToFront); }

  void startChewing(Facing dir);
  // Turns to the front with its mouth full, and then slurps.
  void finishMouthful();
  void slurpThenSmile();

 private:
  struct Chew {
    Ms time;
    Facing dir;
  };

  void onFaceSprite(const SpriteEvent& event);
  void applyFrameOffsets(int entry);
  void playSounds();
  void onEndEating();

  Block& monster_;
  Face showing_ = Face::hitOnHead;
  Facing dir_ = Facing::front;
  Callback onSeqComplete_;
  std::optional<Ms> stayBeforeSimple_;
  bool mute_ = false;
  std::optional<Chew> lastChewData_;
  RandomTable<> randTableSmile_;
  RandomTable<> randTableFall_;
  Ms lastFallSoundTime_ = kLongAgo;
};

}  // namespace bw::cheese_monster
