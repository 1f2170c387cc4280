/*
 * Draws a plasma field with one main sprite that runs through a chain of sequences, a mirrored
 * sprite for the second pole's flicker, and drops that drift across. `showOn` and `showOff` pick a
 * chain, `playChain` starts its first act, and the listener on the main sprite starts the next act
 * when a sequence ends. The drops run apart from the chain: the end of one crossing starts the
 * next, until `sendDropOut` moves them off.
 */
#include "blocks/kinds/plasma_band.h"

#include <algorithm>
#include <array>

#include "foundation/common/lists.h"
#include "foundation/common/random_table.h"
#include "foundation/common/tweens.h"
#include "level/model/cell.h"
#include "platform/runtime.h"

namespace bw {
namespace {

using Act = PlasmaBand::Act;

constexpr double kFlickerX = 85;
constexpr Vec2 kWaveOffset{0, -8};
constexpr Act kIdleOff{"idle_off_left", {-kFlickerX, 0}};
// `chain_` is a span into these arrays, so they must outlive every band, as constants at namespace
// scope do. The waves stand 8 higher than the straight beam, hence an offset for each act.
constexpr std::array<Act, 3> kOnChain{{{"start", {}}, {"straight_to_curves", kWaveOffset}, {"idle_on", kWaveOffset}}};
constexpr std::array<Act, 3> kOffChain{{{"curves_to_straight", {}}, {"stop", {}}, kIdleOff}};

constexpr int kDrops = 4;
constexpr double kDropEndX = 140;  // out of sight

std::vector<int> flickerFrames(const ImageSheet& sheet) {
  return sheet.numberedFrames("plasma_idle_off/plasma_idle_off", 1, 35);
}

// A chain moves on only when a sequence ends, so the passing acts have a loop count of 1. The two
// idle sequences have none because they close a chain. Switching off uses the frames of switching
// on in reverse.
std::vector<Sequence> mainSequences(const ImageSheet& sheet) {
  const std::vector<int> bending = sheet.numberedFrames("straight_to_curves/plasma_straight_to_curves", 1, 5);
  const std::vector<int> striking = sheet.numberedFrames("plasma_on/plasma_on ", 1, 10);
  return {
      {.name = "idle_on", .frames = sheet.numberedFrames("plasma_wave/plasma_wave", 1, 29)},
      {.name = "idle_off_left", .frames = flickerFrames(sheet)},
      {.name = "straight_to_curves", .frames = bending, .loopCount = 1},
      {.name = "curves_to_straight", .frames = reverseTable(bending), .loopCount = 1},
      {.name = "start", .frames = striking, .loopCount = 1},
      {.name = "stop", .frames = reverseTable(striking), .loopCount = 1},
  };
}

std::vector<Sequence> extraSequences(const ImageSheet& sheet) {
  // The two poles flicker out of step.
  constexpr int kRightPoleLead = 14;
  std::vector<int> flicker = flickerFrames(sheet);
  // With 35 frames the order becomes 15 to 35, then 1 to 14. The size check keeps the middle
  // iterator inside the list when the sheet yields fewer frames.
  if (std::ssize(flicker) > kRightPoleLead)
    std::rotate(flicker.begin(), flicker.begin() + kRightPoleLead, flicker.end());
  return {
      {.name = "idle_off_right", .frames = flicker},
      {.name = "drop1", .frames = sheet.numberedFrames("bubbles/inner_bubble1", 1, 30)},
      {.name = "drop2", .frames = sheet.numberedFrames("bubbles/inner_bubble2", 1, 30)},
      {.name = "drop3", .frames = sheet.numberedFrames("bubbles/inner_bubble3", 1, 30)},
  };
}

// Sends a drop from -140 to 140 in 2.5 to 8 seconds, with a new height, look and tilt, and then
// calls itself again from the end of the move.
void driftDropLoop(Sprite& drop) {
  Random& random = drop.runtime().random();
  // A fade left over from `fadeDrops` would otherwise go on pulling down the alpha that is set
  // next.
  cancelTrans(drop, kAlphaTransIndex);
  drop.alpha = 1;
  // The drop stays hidden through the random delay and shows when the move starts.
  drop.isVisible = false;
  drop.rotation = random.between(1, 180);
  drop.play(randChoose(random, {"drop1", "drop2", "drop3"}));
  drop.x = -kDropEndX;
  drop.y = random.between(-32, 28);
  moveXY({.obj = drop,
          .x = kDropEndX,
          .dur = Ms(random.between(2500, 8000)),
          .del = Ms(random.between(1, 1500)),
          .transIndex = kMoveTransIndex,
          .start = [&drop] { drop.isVisible = true; },
          .func = [&drop] { driftDropLoop(drop); }});
}

// Uses the same transition slot as the drift, so that this move takes its place and the loop does
// not go on. A drop leaves by the nearer end: from x = 30 to the right, from 0 or less to the
// left.
void sendDropOut(Sprite& drop) {
  const auto rest = [&drop] {
    drop.isVisible = false;
    drop.pause();
  };
  moveXY({.obj = drop,
          .x = drop.x > 0 ? kDropEndX : -kDropEndX,
          .dur = 750ms,
          .transIndex = kMoveTransIndex,
          .func = rest});
}

}  // namespace

SheetPtr plasmaSheet(Runtime& runtime) {
  return runtime.pictures().sheet("blocks.laser.plasma");
}

PlasmaBand::PlasmaBand(Attach at)
    : Group(at),
      sheet_(plasmaSheet(runtime())),
      main_(add<Sprite>(sheet_, mainSequences(*sheet_))),
      mirrored_(add<Sprite>(sheet_, extraSequences(*sheet_))) {
  add<Sprite>(sheet_, "plasma_edges_only");
  mirrored_.x = kFlickerX;
  mirrored_.xScale = -1;
  // `chain_` still includes the act being played, so something follows only if its size is above
  // 1.
  main_.spriteListener.listen([this](const SpriteEvent& event) {
    if (event.phase == SpritePhase::ended && chain_.size() > 1) playChain(chain_.subspan(1));
  });
  // There are no drops yet, so this sets only the sprites. `playChain` also starts the mirrored
  // sprite, which is then held still until a later chain comes to the idle-off act.
  showOff(Change::atOnce);
  mirrored_.pause();
}

// To be followed by `showOn` or `showOff`, which are what set the drops in motion or put them to
// rest. The container clips them to the cell.
void PlasmaBand::addDrops() {
  auto& container = add<Container>(Size{kCellSize, kCellSize});
  container.toBack();
  for (int count = 0; count < kDrops; ++count)
    drops_.push_back(&container.add<Sprite>(sheet_, extraSequences(*sheet_)));
}

void PlasmaBand::showOn(Change change) {
  // Animated, the chain is all three acts. At once, `last(1)` leaves only the endless one.
  playChain(std::span(kOnChain).last(change == Change::animated ? kOnChain.size() : 1));
  for (Sprite* drop : drops_) driftDropLoop(*drop);
}

void PlasmaBand::showOff(Change change) {
  playChain(std::span(kOffChain).last(change == Change::animated ? kOffChain.size() : 1));
  for (Sprite* drop : drops_) sendDropOut(*drop);
}

void PlasmaBand::fadeDrops() {
  for (Sprite* drop : drops_) {
    // The fade has a slot of its own, so the crossing goes on unseen and its end brings the drop
    // back through `driftDropLoop`.
    gradualAlpha({.obj = drop, .v1 = 0, .dur = 200ms, .del = 100ms, .transIndex = kAlphaTransIndex});
  }
}

void PlasmaBand::playChain(std::span<const Act> acts) {
  chain_ = acts;
  main_.play(acts.front().sequence);
  main_.setPosition(acts.front().offset);
  mirrored_.isVisible = main_.sequence() == kIdleOff.sequence;
  if (mirrored_.isVisible) {
    mirrored_.play();
  } else {
    mirrored_.pause();
  }
}

}  // namespace bw
