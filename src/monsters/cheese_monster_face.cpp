/*
 * Plays the face sequences of the monster one at a time and picks what follows each. A request
 * stores the callback, mute flag and hold time, then starts the sprite; the sprite's events later
 * update the direction, the offsets and the sounds. When a sequence ends, its callback runs if
 * there is one, and otherwise the face goes back to rest. Starting a sequence drops the callback
 * and timer of the one before, so an interrupted chain does not resume.
 */
#include "monsters/cheese_monster_face.h"

#include <utility>

#include "foundation/common/folders.h"
#include "level/model/common_level.h"

namespace bw::cheese_monster {
namespace {

constexpr double kFaceScale = 1.03;
constexpr Ms kFallSoundInterval = 4000ms;

}  // namespace

FaceSprite::FaceSprite(Attach at, const SheetPtr& sheet, Block& monster)
    : Sprite(at, sheet, buildFaceSequences(*sheet)),
      monster_(monster),
      randTableSmile_(createRandomTable(monster.level().random(), {"smile1", "smile2", "smile3"})),
      randTableFall_(createRandomTable(monster.level().random(), std::vector<std::string>{"fall1", "fall2"})) {
  setScale(kFaceScale);
  // Loaded into the table of the monster, through which playSounds plays them.
  monster.soundsTable.loadSounds({.dir = kBlocksDir + "cheeseMonster/mySounds/",
                                  .soundsInit = {{"slide", "ch_monster_walk.wav"},
                                                 {"lick", "ch_monster_lick.mp3"},
                                                 {"smile1", "ch_monster_smile1.mp3"},
                                                 {"smile2", "ch_monster_smile2.mp3"},
                                                 {"smile3", "ch_monster_smile3.mp3"},
                                                 {"fall1", "ch_monster_falls1.mp3"},
                                                 {"fall2", "ch_monster_falls2.mp3"}},
                                  .loadSoundsOnly = true});
}

// Listening comes first, as the direction and sounds are set by events. The face shown initially
// is hitOnHead, so the request for the front face is not skipped as already showing.
void FaceSprite::wake() {
  spriteListener.listen([this](const SpriteEvent& event) { onFaceSprite(event); });
  showSimpleFace(Facing::front);
}

void FaceSprite::reset() {
  lastChewData_.reset();
  // Needed on its own, because showSimpleFace returns early when the front face is already showing
  // and would leave a timer running.
  myTimer.cancel();
  showSimpleFace(Facing::front);
}

bool FaceSprite::chewedWithin(Ms time, std::optional<Facing> dir) const {
  return lastChewData_ && monster_.now() - lastChewData_->time < time && (!dir || dir == lastChewData_->dir);
}

void FaceSprite::playFaceSequence(const FaceStep& step, Callback onSeqComplete) {
  onSeqComplete_ = std::move(onSeqComplete);
  stayBeforeSimple_ = step.stay;
  mute_ = step.mute;
  myTimer.cancel();

  // Set before play, since the event handler and the offsets look up the running sequence through
  // it.
  showing_ = step.id;
  play(sequenceOf(showing_).name);
  applyFrameOffsets(1);
  if (Block* licked = step.objToLick.get()) {
    // The side is that of the licked block on which the monster stands.
    licked->reactToLick(monster_.x > licked->x ? Side::right : Side::left, monster_);
  }
}

// The chain must hold at least one step. The last one is played without a callback, so the face
// then returns to rest; the others pass the remaining steps on, after their hold time if they have
// one.
void FaceSprite::playFaceChain(std::vector<FaceStep> chain) {
  const FaceStep step = chain.front();
  chain.erase(chain.begin());
  if (chain.empty()) return playFaceSequence(step);

  playFaceSequence(step, [this, stay = step.stay, chain] {
    if (!stay) return playFaceChain(chain);
    myTimer = after(*stay, [this, chain] { playFaceChain(chain); });
  });
}

void FaceSprite::showSimpleFace(std::optional<Facing> dir, std::optional<Ms> delay) {
  const Facing way = dir.value_or(dir_);
  const Face rest = way == Facing::front ? Face::simple : bySide(way, Face::simpleLeft, Face::simpleRight);
  // Leaves a pending callback or timer untouched.
  if (showing_ == rest) return;
  if (!delay) return playFaceSequence({rest});
  // The resting face is chosen now, not when the delay ends.
  myTimer = after(*delay, [this, rest] { playFaceSequence({rest}); });
}

Face FaceSprite::turnTowards(Facing side) const {
  // A face that looks sideways is taken to look the other way: asked for left, it plays the turn
  // from right to left. The side should be left or right, as bySide treats front like right.
  return dir_ == Facing::front ? bySide(side, Face::turnFrontToLeft, Face::turnFrontToRight)
                               : bySide(side, Face::turnRightToLeft, Face::turnLeftToRight);
}

void FaceSprite::turnFace(Facing side, Callback onSeqComplete) {
  if (showing_ != Face::annoyed && dir_ != side) playFaceSequence({turnTowards(side)}, std::move(onSeqComplete));
}

void FaceSprite::startChewing(Facing dir) {
  const Face chew = dir == Facing::front ? Face::chew : bySide(dir, Face::chewLeft, Face::chewRight);
  playFaceSequence({chew}, [this] { onEndEating(); });
}

void FaceSprite::onEndEating() {
  // The record lets a monster that is still moving go to its resting face now and finish the
  // mouthful in stoppedMoving, if it halts soon enough.
  lastChewData_ = {monster_.now(), dir_};
  if (dir_ == Facing::front) {
    slurpThenSmile();
  } else if (monster_.isMoving()) {
    showSimpleFace();
  } else {
    finishMouthful();
  }
}

// For a sideways look only; both callers deal with the front before they get here.
void FaceSprite::finishMouthful() {
  playFaceSequence({bySide(dir_, Face::turnLeftToFrontAfterEat, Face::turnRightToFrontAfterEat)},
                   [this] { slurpThenSmile(); });
}

void FaceSprite::slurpThenSmile() {
  playFaceChain({{Face::slurp}, {monster_.level().random().oneIn(2) ? Face::smile : Face::smileTongue}});
}

void FaceSprite::onFaceSprite(const SpriteEvent& event) {
  const FaceSequence& running = sequenceOf(showing_);
  applyFrameOffsets(event.frame);
  if (event.phase == SpritePhase::began) {
    dir_ = running.dir;
    playSounds();
  } else if (event.phase != SpritePhase::ended) {
    // Mirrors the picture partway through a sequence. The first frame of the next sequence sets
    // the scale afresh.
    if (event.frame == running.flipFrame) xScale = -xScale;
  } else if (onSeqComplete_) {
    // It is taken out first, since it usually starts a sequence and so replaces itself.
    std::exchange(onSeqComplete_, {})();
  } else if (running.seqType != SeqType::simple) {
    showSimpleFace({}, stayBeforeSimple_);
  }
}

void FaceSprite::applyFrameOffsets(int entry) {
  const FaceSequence& running = sequenceOf(showing_);
  const double mirror = running.mirrored ? -1 : 1;
  // The first frame clears whatever scale and position the previous sequence left. Later frames
  // without an offset of their own keep the last one.
  if (entry == 1) {
    xScale = kFaceScale * mirror;
    setPosition({});
  }
  for (const FrameOffset& shift : running.offsets) {
    // Offsets are given for the unmirrored picture, so an x of 4 becomes -4 when mirrored.
    if (shift.entry == entry) setPosition({shift.offset.x * mirror, shift.offset.y});
  }
}

void FaceSprite::playSounds() {
  SoundsTable& sounds = monster_.soundsTable;
  const bool smiles = showing_ == Face::smile || seqType() == SeqType::smileSmall;
  if (seqType() == SeqType::lick) {
    sounds.playSound("lick");
  } else if (smiles && !mute_) {
    // Muting applies to smiles alone; licks and falls are heard regardless.
    sounds.playSound(randTableSmile_.giveRandomValue());
  } else if (showing_ == Face::fall && monster_.now() - lastFallSoundTime_ > kFallSoundInterval) {
    sounds.playSound(randTableFall_.giveRandomValue());
    // Noted only when the sound plays, so silent falls do not prolong the pause. After a sound at
    // 0 s, a fall at 3 s is silent and one at 5 s is heard.
    lastFallSoundTime_ = monster_.now();
  }

  if (seqType() != SeqType::walk) {
    sounds.stopSound("slide");
  } else if (!sounds.isSoundPlaying("slide")) {
    // The loop runs on through consecutive walk sequences, and the first sequence of another type
    // stops it.
    sounds.playSound("slide", {.loops = -1, .stopCurrent = true});
  }
}

}  // namespace bw::cheese_monster
