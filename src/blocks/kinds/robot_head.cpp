/*
 * Runs a head's picture sequences and keeps two lights in step with them. A request to look or
 * spin goes through start, which plays a named sequence on the head sprite. The sprite's events
 * come back to onHeadEvent, which sets the lights when a sequence begins and brings the head to
 * rest when one ends. What the head is doing is read from the name of its current sequence, so a
 * renamed sequence must be changed in the checks too.
 */
#include "blocks/kinds/robot_head.h"

#include "foundation/common/lists.h"

namespace bw {
namespace {

// Pictures of the one full turn, which goes to the left.
constexpr int kTurnPictures = 42;
// Both looks are eight pictures away from the front: 1 up to 9 on one side, 42 down to 34 on the
// other.
constexpr int kLookLeftPicture = 9;
constexpr int kLookRightPicture = 34;
constexpr int kLookHoldFrames = 40;
constexpr Ms kBlinkPeriod = 100ms;

std::vector<Sequence> headSequences(const ImageSheet& sheet) {
  const auto turn = [&sheet](int from, int to) {
    constexpr std::string_view kBase = "png sequence head/robot_head";
    // The sheet is asked for a rising range, so a falling one is fetched and then reversed:
    // turn(42, 1) gives 42, 41 and so on down to 1.
    return from <= to ? sheet.numberedFrames(kBase, from, to) : reverseTable(sheet.numberedFrames(kBase, to, from));
  };
  const auto look = [&turn](int from, int to) {
    std::vector<int> frames = turn(from, to);
    tableBounceAndStay(frames, kLookHoldFrames);
    return frames;
  };
  return {
      {.name = "simple", .frames = turn(1, 1)},
      {.name = "360 left", .frames = turn(1, kTurnPictures), .loopCount = 1},
      {.name = "360 right", .frames = turn(kTurnPictures, 1), .loopCount = 1},
      {.name = "left to 360", .frames = turn(kLookLeftPicture, kTurnPictures), .loopCount = 1},
      {.name = "right to 360", .frames = turn(kLookRightPicture, 1), .loopCount = 1},
      {.name = "lookLeft", .frames = look(1, kLookLeftPicture), .loopCount = 1},
      {.name = "lookRight", .frames = look(kTurnPictures, kLookRightPicture), .loopCount = 1},
  };
}

}  // namespace

RobotHead::RobotHead(Attach at, const SheetPtr& sheet)
    : Group(at),
      greenLed_(add<Sprite>(sheet, "green_dot")),
      redLed_(add<Sprite>(sheet, "red_dot")),
      head_(add<Sprite>(sheet, headSequences(*sheet))) {
  greenLed_.setPosition({-26, 72});
  redLed_.setPosition({-5, 72});
  head_.y = -52;
  showLed(true);
  head_.spriteListener.listen([this](const SpriteEvent& event) { onHeadEvent(event); });
}

bool RobotHead::isResting() const {
  return sequence() == "simple";
}

bool RobotHead::isLooking() const {
  return sequence() == "lookLeft" || sequence() == "lookRight";
}

bool RobotHead::isSpinning() const {
  // Spinning is whatever is neither rest nor a look, so a new sequence would count as a spin and
  // blink.
  return !isResting() && !isLooking();
}

bool RobotHead::look(Side side) {
  return start(side == Side::right ? "lookRight" : "lookLeft");
}

// A head that is not at rest goes on from the pose of a look.
bool RobotHead::spin(Side side) {
  if (side == Side::left) return start(isResting() ? "360 left" : "left to 360");
  return start(isResting() ? "360 right" : "right to 360");
}

void RobotHead::rest() {
  head_.play("simple");
}

bool RobotHead::start(std::string_view name) {
  if (sequence() == name) return false;
  head_.play(name);
  return true;
}

void RobotHead::onHeadEvent(const SpriteEvent& event) {
  // Beginning "simple" is what turns the green light on again.
  if (event.phase == SpritePhase::ended) rest();
  if (event.phase != SpritePhase::began) return;
  // Without this, a blink left over from a spin would go on flipping the steady light of a look or
  // of rest.
  myTimer.cancel();
  if (isSpinning()) {
    blinkLeds();
  } else {
    showLed(isResting());
  }
}

void RobotHead::blinkLeds(int times) {
  // The first flip comes after 100 ms and starts from the colour now shown, so an even count ends
  // on that colour: six flips take 600 ms.
  myTimer = every(
      kBlinkPeriod, [this] { showLed(!isGreenOn()); }, times);
}

void RobotHead::showLed(bool green) {
  greenLed_.isVisible = green;
  redLed_.isVisible = !green;
}

}  // namespace bw
