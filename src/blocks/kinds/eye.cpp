/*
 * Makes an eye that blinks and looks about. open() and close() call each other when the lids
 * arrive, so one call to open() keeps the blinking going for good. The gaze moves the iris
 * independently of the lids.
 */
#include "blocks/kinds/eye.h"

#include "blocks/blocks.h"
#include "foundation/common/tweens.h"
#include "level/model/common_level.h"
#include "platform/core/random.h"
#include "platform/display/image.h"
#include "platform/display/sprite.h"

namespace bw {
namespace {

constexpr double kWhiteRadius = 62;
constexpr double kLidHinge = 67;  // from the centre
constexpr double kOpenExtent = 0.1;
constexpr Ms kLidTime = 100ms;
constexpr Ms kShutTime = 200ms;
constexpr TransIndex kLidTransIndex{1};

}  // namespace

Eye::Eye(Attach at, const BlockArgs& args)
    : EyeBlock(at, args),
      gaze_(*this, {.irises = {{addWhiteAndIris(args), kWhiteRadius}}}),
      topLid_(addLid(1)),
      bottomLid_(addLid(-1)) {
  myName = BlockName::eye;
}

// Gives the iris.
Node& Eye::addWhiteAndIris(const BlockArgs& args) {
  args.blocks.sheets().createObjFromChapterSprite(*this, "eye");
  return args.blocks.sheets().createObjFromChapterSprite(*this, "iris");
}

// A lid grows from its hinge towards the centre: downwards for direction 1.
Node& Eye::addLid(double direction) {
  // Anchored at its top edge, the lid stretches away from the hinge, and the negative scale flips
  // the bottom one. A lid 68 high on a hinge 67 from the centre reaches 1 past it, so the shut
  // lids overlap by 2.
  auto& lid = add<Image>("chapters/chapter2/eye_lid.png", 139, 68);
  lid.anchorY = 0;
  lid.y = -kLidHinge * direction;
  lid.yScale = direction;
  return lid;
}

void Eye::initBlockInMatrix() {
  // The lids are created at full size, so the eye begins shut, and the random delay keeps several
  // eyes from opening together.
  open(Ms(level().random().between(1, 2500)));
  gaze_.look();
}

void Eye::lookAt(Block& target, std::optional<Ms> totalTime) {
  gaze_.look({.lookAt = Ref<Node>(target), .totalTime = totalTime});
}

void Eye::open(Ms delay) {
  // Open lids are still a tenth of their height, so they are hidden on arrival. The next blink
  // follows 4 to 12 seconds later.
  moveLids(kOpenExtent, delay, {}, [this] {
    showLids(false);
    close(Ms(level().random().between(4000, 12000)));
  });
}

void Eye::close(Ms delay) {
  moveLids(
      1, delay, [this] { showLids(true); }, [this] { open(kShutTime); });
}

// The bottom lid starts first, so that it has arrived when the top lid's end starts the next move.
void Eye::moveLids(double extent, Ms delay, Callback start, Callback done) {
  // The extent is negated to keep the bottom lid flipped: 1 becomes -1 and 0.1 becomes -0.1. The
  // callbacks hang on the top lid alone, so each move reports once.
  scaleObj({.obj = bottomLid_, .ySc = -extent, .dur = kLidTime, .del = delay, .transIndex = kLidTransIndex});
  scaleObj({.obj = topLid_,
            .ySc = extent,
            .dur = kLidTime,
            .del = delay,
            .transIndex = kLidTransIndex,
            .start = std::move(start),
            .func = std::move(done)});
}

void Eye::showLids(bool shown) {
  topLid_.alpha = bottomLid_.alpha = shown ? 1 : 0;
}

}  // namespace bw
