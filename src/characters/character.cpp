/*
 * Makes the player's character: a movable block that carries the body, the touches and the level
 * state, with a Figure inside it as its picture. The constructor works in a fixed order of place,
 * body, listeners and movable set-up, since each step builds on those before it. A reset stops
 * whatever is running first and then puts the pose and the face back. createCharacter supplies a
 * bare table entry and the active player's choice of figure.
 */
#include "characters/character.h"

#include "characters/figure_parts.h"
#include "characters/player_character.h"
#include "foundation/common/bodies.h"
#include "foundation/common/folders.h"
#include "foundation/common/tweens.h"
#include "foundation/profiles/user_profiles.h"
#include "level/model/common_level.h"
#include "level/model/play_hooks.h"

namespace bw {
namespace {

// Used for the node, its body and the movable's normal scale, which have to agree or the picture
// and the outline would differ in size. The sole, at 96.5 unscaled, comes to about 102.3 below the
// origin.
constexpr double kNormalScale = 1.06;
constexpr double kCoreSize = 182;
constexpr double kOffsetYInCell = 5;
constexpr double kCenterDistY = 30;
constexpr double kDefaultYInUfo = -20;

// The slide distance is compared with the sideways part of the last move: 3 is not yet a slide, 4
// in either direction is.
constexpr CollisionProps kCollisionProps{.minIntervalForHitX = 600ms,
                                         .minIntervalForHitY = 600ms,
                                         .minVelocityHitX = 400,
                                         .maxVelForSmallHit = 1300,
                                         .minDistForSlide = 3};

// Unscaled. Nearly a ball, with a flat sole to stand on and a flat top to carry blocks.
BodyData physicsData() {
  // clang-format off
  return {.shapes = {
      {.shape = {{-39.5, 96.5}, {-59.5, 76.5}, {-73.5, 59.5}, {-93.5, 9.5},
                 {69.5, -56.5}, {87.5, -5.5}, {59.5, 71.5}, {30.5, 96.5}}},
      {.shape = {{-80.5, -51.5}, {-60.5, -75.5}, {51.5, -76.5}, {69.5, -56.5}, {-93.5, 9.5}, {-94.5, -21.5}}},
      {.shape = {{59.5, 71.5}, {87.5, -5.5}, {81.5, 39.5}}},
      {.shape = {{87.5, -5.5}, {69.5, -56.5}, {83.5, -34.5}}},
      {.shape = {{-93.5, 9.5}, {-73.5, 59.5}, {-86.5, 35.5}}}}};
  // clang-format on
}

}  // namespace

PlayerCharacter::PlayerCharacter(Attach at, const BlockArgs& args, std::optional<CharacterId> id)
    : MovableBlock(at, args), figure_(newCharacter(*this, args.level.services(), {.id = id, .block = this})) {
  myType = BlockType::avatar;
  offsetInCell = {0, kOffsetYInCell};
  coreSize = kCoreSize;
  setScale(kNormalScale);
  soundsTable.loadSounds({.dir = kCharactersDir + "mySounds/", .soundsInit = {{"slide1", "a_char_slide.mp3"}}});
  // The character is put in its place before it has a body, so no body has to be moved.
  level().placeBlockByCell(*this);

  addPhBody({.obj = *this,
             .bodyData = physicsData(),
             .scale = kNormalScale,
             .filter = kFilterCharacter,
             .density = 1,
             .friction = kDefaultFriction,
             .bounce = 0.6,
             .linDamp = kDefLinDamp,
             .fixRot = false,
             .fixRotTouched = false});
  // The base class has set both handlers by now, and the body they depend on exists.
  touch.add();
  collision.add();

  movable->normalScale = kNormalScale;
  // These settings go in before initMovableBlock, which reads the Movable, and which needs the
  // body to keep it from falling asleep.
  movable->collisionProps = kCollisionProps;
  initMovableBlock(*this);
  movable->centerDistY = kCenterDistY;
}

Node& PlayerCharacter::innerBody() {
  return figure_.parts().body;
}

double PlayerCharacter::scaleInUfo() const {
  return figure_.config().scaleInUfo;
}

double PlayerCharacter::yInUfo() const {
  return figure_.config().yInUfo.value_or(kDefaultYInUfo);
}

void PlayerCharacter::reset() {
  // Lifts a resting reaction that a trap made permanent and picks a new one, which the neutral
  // reaction at the end can then settle into.
  figure_.resetInCharacterBuilder();
  inTube.reset();
  // The ride and the transitions end before the rotation is set, or one still running could turn
  // the character again.
  ride_.stop();
  cancelAllTrans(*this);
  rotation = figure_.parts().inside.rotation = 0;
  hasKey = false;
  stopMovingTime_.reset();
  // Starting the neutral reaction below does not clear this flag; only its completion would.
  figure_.setAnimating(false);
  level().play().updateCamera(CameraReason::reset);
  figure_.parts().effects.removeChildren();
  isFallingFunc(false);
  figure_.setOval();
  // Comes last, and also cancels a step that an earlier reaction still had scheduled.
  figure_.setReaction(Reaction::doNeutral, {.startNow = true});
}

Avatar& createCharacter(Group& parent, Blocks& blocks, CommonLevel& level, Cell initCell) {
  const ElementEntry entry{.bl = BlockName::character};
  return parent.add<PlayerCharacter>(BlockArgs{{level, BlockName::character, initCell}, entry, blocks},
                                     level.services().profiles.playChar());
}

}  // namespace bw
