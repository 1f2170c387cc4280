/*
 * Shows a pair of giant legs that walks through the level once the character comes near. Until
 * then a check each frame waits for the character and starts groans and laughs. The walk counts
 * its own frames, and that count alone drives the poses, the vanishing, the step sounds and the
 * end. Steps and voice share one volume, which drops with each step, so both fade as the walk goes
 * on.
 */
#include "blocks/kinds/big_foot.h"

#include <algorithm>
#include <array>

#include "blocks/blocks.h"
#include "blocks/kinds/character_reach.h"
#include "foundation/common/lists.h"
#include "platform/core/random.h"
#include "platform/display/image.h"

namespace bw {
namespace {

struct LegPose {
  double x, y, rotation;
};

// Rows count from 1 and must rise from entry to entry, because placeLegs searches them in order
// and divides by their difference.
struct KeyRow {
  int row;
  LegPose front, back;
};

// The walk shows one row a frame, and goes in equal steps from each of these to the next.
constexpr std::array<KeyRow, 7> kBigFootPath{{
    {1, {83.15, 559.25, 0}, {-71.85, 559.25, 0}},
    {17, {1034.7, -345.1, -8.71}, {-57.55, 562.5, 12.15}},
    {32, {1891.9, 520.35, -11.4}, {-45.45, 487.35, 28.64}},
    {48, {1749.2, 587.65, 12.09}, {1205.05, -519.15, 56.13}},
    {64, {1925.4, 463.75, 29.71}, {4143.55, 445.25, -30.53}},
    {78, {5002.5, -420.45, -17.19}, {4253.6, 588.6, 3.43}},
    {92, {6654.4, -606.9, -36.93}, {4959.35, 41.95, 34.93}},
}};
constexpr int kLastRow = kBigFootPath.back().row;

// Frames of the walk. The last two steps are heard from afar, once the legs are out of sight.
constexpr int kVanishFrame = kLastRow + 1;
// These come to 32, 67, 92, 123 and 153. The list must stay in rising order, since its last frame
// also ends the walk.
constexpr std::array kStepFrames{32, 67, kLastRow, kVanishFrame + 30, kVanishFrame + 60};

constexpr double kReach = 1000;
constexpr double kFadePerStep = 0.2;
constexpr double kLegScale = 1.43;
constexpr Color kBackLegShade{0.65, 0.65, 0.65};

// A share of 0 gives the first pose and 1 the second; the rotation is blended like the position.
void poseBetween(Node& leg, const LegPose& from, const LegPose& to, double share) {
  leg.x = std::lerp(from.x, to.x, share);
  leg.y = std::lerp(from.y, to.y, share);
  leg.rotation = std::lerp(from.rotation, to.rotation, share);
}

}  // namespace

BigFoot::BigFoot(Attach at, const BlockArgs& args)
    : Block(at, args), sounds_(args.blocks.sounds()), legs_(add<Group>()), backLeg_(addLeg()), frontLeg_(addLeg()) {
  myName = BlockName::bigFoot;
  // Brings the feet close to the block's own position: in row 1 they are at 559.25 in the group,
  // which is -4.75 from the block.
  legs_.y = -564;
  backLeg_.fill = kBackLegShade;
  placeLegs(1);
}

Image& BigFoot::addLeg() {
  auto& leg = legs_.add<Image>("chapters/bigfoot.png", 475, 1006);
  // The anchor is low on the picture, so a leg turns about a point near its foot.
  leg.setAnchor(0.5, 0.92);
  leg.setScale(kLegScale);
  return leg;
}

// Takes rows from 1 to kLastRow; beyond that the search would run off the table. Row 24 lies
// between 17 and 32, so the share is 7 / 15, about 0.47. Row 1 gives share 0 of the first pair.
void BigFoot::placeLegs(int row) {
  size_t next = 1;
  while (kBigFootPath[next].row < row) ++next;
  const KeyRow& from = kBigFootPath[next - 1];
  const KeyRow& to = kBigFootPath[next];
  const double share = static_cast<double>(row - from.row) / (to.row - from.row);
  poseBetween(frontLeg_, from.front, to.front, share);
  poseBetween(backLeg_, from.back, to.back, share);
}

void BigFoot::initBlockInMatrix() {
  addRuntimeListener([this] { waitForCharacter(); });
}

void BigFoot::waitForCharacter() {
  const bool isNear = isCharacterWithin(*this, kReach);
  if (isNear) addRuntimeListener([this] { walk(); });
  // It speaks if the character is near or its level is the active one. The pending timer keeps
  // this check, made over and over, from starting a second chain of speech.
  if (!myTimer.isPending() && (isNear || level().activeLevelNum == levelNum())) speakAfter(1ms);
}

void BigFoot::walk() {
  ++framesWalked_;
  // After the last row the legs keep their final pose, and one frame later they are hidden while
  // the count runs on for the distant steps.
  if (framesWalked_ <= kLastRow) placeLegs(framesWalked_);
  if (framesWalked_ == kVanishFrame) legs_.alpha = 0;
  if (existsInTable(kStepFrames, framesWalked_)) stepSound();
  // Nothing is left to show or to play after the last step, so the chain of speech is cut here as
  // well; it would otherwise renew itself.
  if (framesWalked_ == kStepFrames.back()) {
    removeRuntimeListener();
    myTimer.cancel();
  }
}

void BigFoot::stepSound() {
  // The volume drops before the sound plays, so the first step is already quieter than the speech
  // before it. It stops at 0.
  stepVolume_ = std::max(0.0, stepVolume_ - kFadePerStep);
  sounds_.playBlocksSound(SoundSet::bigfootStep, {.volume = stepVolume_});
}

// Says one groan or laugh, with even odds, then sets the timer again for 2 to 5 seconds later. The
// volume is read when the sound plays, so speech during the walk fades with the steps.
void BigFoot::speakAfter(Ms delay) {
  myTimer = after(delay, [this] {
    if (level().random().oneIn(2)) {
      sounds_.playBlocksSound("bigfoot_groan", {.volume = stepVolume_});
    } else {
      sounds_.playBlocksSound(SoundSet::bigfootLaugh, {.volume = stepVolume_});
    }
    speakAfter(Ms(level().random().between(2000, 5000)));
  });
}

}  // namespace bw
