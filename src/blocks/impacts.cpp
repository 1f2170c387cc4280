// Sorts the contacts of a movable block into hits.

#include <algorithm>
#include <cmath>

#include "blocks/block_sounds.h"
#include "blocks/movable_behaviour.h"
#include "foundation/common/geometry.h"
#include "level/model/block_roles.h"
#include "level/model/common_level.h"
#include "platform/physics/body.h"

namespace bw {
namespace {

// Blocks drop into place when a level starts or is reset.
constexpr Ms kSettlingTime = 300ms;
// A hit must be this many times faster along its axis than across it.
constexpr double kVerticalDominance = 5;
constexpr double kSidewaysDominance = 4;

// An empty intensity still makes a hit: it is reported to the blocks but does not restart the
// clock of its axis.
struct Hit {
  Axis axis = Axis::x;
  std::optional<Intensity> intensity;
};

// Judges one contact from the side of the block that reports it.
class Classifier {
 public:
  // The limits come from the base of the block, which must therefore be movable; the speeds are
  // the block's own, without their sign.
  Classifier(Block& block, Node& other)
      : block_(block),
        otherBlock_(asBlock(&other)),
        props_(block.getBase().movable->collisionProps),
        toOther_(other.position() - block.position()),
        speedX_(std::abs(block.velocity().x)),
        speedY_(std::abs(block.velocity().y)) {}

  // Nothing for a glancing contact.
  std::optional<Hit> classify() const {
    // The vertical case is tried first and is final: if it yields an intensity but the block moves
    // too much sideways, the contact is dropped and not judged as a sideways hit. With 100
    // sideways, at least 500 up or down is needed.
    if (const std::optional<Intensity> intensity = verticalIntensity()) {
      if (speedY_ < kVerticalDominance * speedX_) return std::nullopt;
      return Hit{Axis::y, intensity};
    }
    // With 100 up or down, at least 400 sideways is needed. The intensity may still come out
    // empty.
    if (speedX_ < kSidewaysDominance * speedY_) return std::nullopt;
    return Hit{Axis::x, sidewaysIntensity()};
  }

 private:
  // Only other blocks can be hit vertically; ground that is no block falls through to the sideways
  // test.
  std::optional<Intensity> verticalIntensity() const {
    if (!otherBlock_ || !isDue(Axis::y)) return std::nullopt;
    const int columnsApart = std::abs(otherBlock_->cell.column - block_.cell.column);
    const double stepY = block_.movable->lastMove.y;
    const double limit = props_.maxVelForSmallHit;

    // In the same column the centres must be more than 40 apart in height and the block must have
    // moved more than 8 in its last step. With a limit of 500, a speed above 500 is high, above
    // 300 medium and anything less low.
    if (columnsApart == 0 && std::abs(toOther_.y) > 40 && std::abs(stepY) > 8) {
      if (speedY_ > limit) return Intensity::high;
      return speedY_ > 0.6 * limit ? Intensity::medium : Intensity::low;
    }
    // A block in the next column counts only if the last step led towards it, down to one below or
    // up to one above. Such an off-centre hit is never high: with a limit of 500 it is medium
    // above 400, otherwise low.
    const bool isClosing = (toOther_.y > 150 && stepY > 10) || (toOther_.y < -150 && stepY < -10);
    if (columnsApart == 1 && isClosing && std::abs(toOther_.x) < 290) {
      return speedY_ > 0.8 * limit ? Intensity::medium : Intensity::low;
    }
    return std::nullopt;
  }

  // Three cases: something that is no block, a block in the same row, and a lower block in another
  // row whose edge this one catches. The first two give low at most.
  std::optional<Intensity> sidewaysIntensity() const {
    // Five sevenths of a cell.
    constexpr double kStepHeight = kCellSize * (1 - 2.0 / 7);
    constexpr double kStepIntervalFactor = 1.5;
    constexpr double kMediumSpeed = 500;
    // Never above 200, so a block with a lower limit of its own keeps that.
    const double gentleSpeed = std::min(props_.minVelocityHitX, 200.0);

    // A block lying flat is heard sliding into the ground's shapes at a lower speed than a tilted
    // one.
    if (!otherBlock_) return lowIfFasterThan(isFlat() ? gentleSpeed : props_.minVelocityHitX);
    // The product is positive only while the block moves towards the other's side; moving away or
    // standing still gives no intensity.
    if (block_.velocity().x * toOther_.x <= 0) return std::nullopt;
    if (otherBlock_->cell.row == block_.cell.row) return lowIfFasterThan(props_.minVelocityHitX);

    const bool stumbles = toOther_.y > 0 && toOther_.y < kStepHeight && speedX_ > gentleSpeed;
    // Both clocks must have run for one and a half intervals, so a stumble is not added right
    // after a landing or another sideways hit.
    if (!stumbles || !isDue(Axis::x, kStepIntervalFactor) || !isDue(Axis::y, kStepIntervalFactor)) return std::nullopt;
    return std::max(speedX_, speedY_) > kMediumSpeed ? Intensity::medium : Intensity::low;
  }

  std::optional<Intensity> lowIfFasterThan(double speed) const {
    return speedX_ > speed && isDue(Axis::x) ? std::optional(Intensity::low) : std::nullopt;
  }

  // Whether the last hit on that axis is long enough ago.
  bool isDue(Axis axis, double factor = 1) const {
    // A block that has not yet hit anything on this axis is due at once.
    const std::optional<Ms> last = axis == Axis::x ? block_.movable->collisionSecX : block_.movable->collisionSecY;
    const Ms interval = axis == Axis::x ? props_.minIntervalForHitX : props_.minIntervalForHitY;
    return !last || block_.now() - *last > interval * factor;
  }

  // Flat means near 0, 90 or 180 degrees: 10 and 87 pass, 45 does not. An avatar counts as flat at
  // whatever angle it has.
  bool isFlat() const {
    const double tilt = block_.myType == BlockType::avatar ? 0 : std::abs(neutralizeRotation(block_.rotation));
    return tilt < 12 || (tilt > 84 && tilt < 96) || tilt > 174;
  }

  const Block& block_;
  const Block* otherBlock_;
  // Refers into the base block, so a Classifier must not outlive it.
  const CollisionProps& props_;
  Vec2 toOther_;
  double speedX_;
  double speedY_;
};

bool isSensor(const Node& node) {
  return node.body() && node.body()->isSensor();
}

// Both blocks' steps are added up for each axis, and both sums must stay under 3. Steps of 2 and 2
// sideways make 4, which is enough to go on. Something that is not movable adds nothing.
bool barelyMoved(const Block& block, const Block* other) {
  constexpr double kLeastMove = 3;  // of both together, in units a frame
  const Vec2 own = block.movable->lastMove;
  const Vec2 theirs = other && other->movable ? other->movable->lastMove : Vec2{};
  return std::abs(own.x) + std::abs(theirs.x) < kLeastMove && std::abs(own.y) + std::abs(theirs.y) < kLeastMove;
}

// An elevator monster and its head share their clocks.
void stampHit(Block& block, Axis axis) {
  // The block, its base and its top part must all be movable here, as their clocks are written
  // without a test.
  for (Block* part : {&block, &block.getBase(), &block.getTopPart()}) {
    (axis == Axis::x ? part->movable->collisionSecX : part->movable->collisionSecY) = block.now();
  }
}

// Runs in a fixed order: restart the clocks, play the sound, tell the base of the block, then tell
// the other block. Both receivers can thus read in the impact whether a sound was played.
void reportHit(Block& block, Node& other, Hit hit, BlockSounds& sounds) {
  if (hit.intensity) stampHit(block, hit.axis);
  Block* otherBlock = asBlock(&other);
  Impact impact{.self = block,
                .other = other,
                .intensity = hit.intensity,
                .axis = hit.axis,
                .velocity = hit.axis == Axis::x ? block.velocity().x : block.velocity().y,
                .surfaceType = otherBlock ? otherBlock->surfaceType : SurfaceType::plain};

  Block& receiver = block.getBase();
  // The base can veto the sound; playImpactSound is called only if it agrees.
  impact.soundPlayed = receiver.getAllowedImpactSound(impact) && sounds.playImpactSound(impact);
  receiver.doCollisionGeneric(impact);

  // y grows downwards, so a vertical hit is passed on only to a block that is lower. A sideways
  // hit is passed on in both directions.
  const bool isFelt = hit.axis == Axis::x || other.y > block.y;
  if (otherBlock && isFelt && block.isMovable() && !isSensor(block)) otherBlock->hitByOther(impact);
}

}  // namespace

// Sensors, blocks that opt out, contacts almost at rest and the settling time after a level start
// are sorted out before a contact is judged.
void onCollisionGeneric(Block& block, Node& other, BlockSounds& sounds) {
  const Block* otherBlock = asBlock(&other);
  if (isSensor(other) || (otherBlock && otherBlock->ignoreCollisionGeneric)) return;
  if (barelyMoved(block, otherBlock) || block.now() - block.level().levelStartTime <= kSettlingTime) return;

  // A hidden node or one marked noSoundOnHit gets no hit at all: the reports to the blocks are
  // left out along with the sound.
  if (other.isShown() && !(otherBlock && otherBlock->noSoundOnHit)) {
    if (const std::optional<Hit> hit = Classifier(block, other).classify()) reportHit(block, other, *hit, sounds);
  }
  // Noted even if the contact was no hit; the name stays empty when the other node is no block.
  if (auto* monster = block.as<CheeseMonsterBlock>()) {
    monster->lastCheeseMonsterCollision = {block.now(), otherBlock ? std::optional(otherBlock->myName) : std::nullopt};
  }
}

}  // namespace bw
