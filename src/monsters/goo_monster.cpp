/*
 * Runs the goo monster as a state machine fed by contacts, by blocks that come near and by the
 * moments its figure reports. A fast block sets off an attack, after which the figure's report
 * brings it back to idle. A cake starts the meal, whose end puts it to sleep until a reset.
 * Contacts arrive on a separate body in front, a static pillar while it is awake and a sprung
 * float while it sleeps. Work that must not happen during a contact is put off by a timer.
 */
#include "monsters/goo_monster.h"

#include <cmath>

#include "foundation/common/bodies.h"
#include "foundation/common/clean_up.h"
#include "level/model/avatar.h"
#include "level/model/cell_tests.h"
#include "level/model/common_level.h"
#include "monsters/goo_monster_top.h"
#include "monsters/goo_pool.h"
#include "platform/display/shapes.h"
#include "platform/physics/physics.h"
#include "platform/runtime.h"

namespace bw {
namespace {

// From the centre of its cell. The strip bears what sinks the float, so that nothing drops into the pool.
constexpr Bounds kStrip{-107, -97, 107, -70};
constexpr Bounds kPillar{-45, -280, 45, 100};
// Its top starts 13 units above that of the strip, so a loaded float can sink that far before the
// strip takes the weight.
constexpr Bounds kFloat{-104, -110, 104, 94};

// Blocks drop into place when a level starts or is reset.
constexpr Ms kSettlingTime = 200ms;
constexpr double kProvokingStep = 5;  // units a frame

void addGooBody(Node& obj, const Bounds& outline, BodyType type) {
  addPhBody({.obj = obj,
             .bodyShape = boxPolygon(outline.width(), outline.height(), outline.centre()),
             .isStatic = type == BodyType::staticBody,
             .filter = kFilterGooMonster,
             .friction = kDefaultFriction});
}

// In newton seconds. A held block gets more, since being let go has stopped it.
double knockBackImpulse(const Block& target, bool held, double speed) {
  constexpr double kUnstoppableSpeed = 1400;
  // Only the push is dropped: attackObject still ends the touch and tells the target of the
  // attack.
  if (!held && speed >= kUnstoppableSpeed) return 0;
  if (target.isCharacter()) {
    return 2 * (held ? twoDistMatch(speed, 50, 200, 0.7, 1) : twoDistMatch(speed, 250, 800, 0.16, 0.7));
  }
  const double impulse = 2 * (held ? twoDistMatch(speed, 50, 800, 0.8, 1.3) : twoDistMatch(speed, 50, 800, 0.4, 0.5));
  return target.is(BlockName::cheeseMonster) ? 0.7 * impulse : impulse;
}

}  // namespace

// The pool has to exist before the figure, which is handed a reference to it.
GooMonster::GooMonster(Attach at, const BlockArgs& args)
    : GooMonsterBlock(at, args),
      pool_(add<GooPool>()),
      collBody_(add<Rect>(0, 0, 100, 230)),
      monster_(add<GooMonsterFigure>(*pool_, moments())),
      randTableTongue_(createRandomTable(level().random(), std::vector<std::string>{"tongue1", "tongue2"})),
      randTableMove_(createRandomTable(level().random(), {"smallMove1", "smallMove2", "smallMove3"})) {
  myType = BlockType::stillBlock;
  isDynamic = true;
  resetFrameCount = 1000;
  // Being unseen also keeps it out of impact classification.
  collBody_->alpha = 0;
  soundsTable.loadSounds({.dir = args.dir() + "mySounds/",
                          .soundsInit = {{"jumpEat", "goo_monster_jumpeat.mp3"},
                                         {"smallMove1", "goo_monster_smallmove1.mp3"},
                                         {"smallMove2", "goo_monster_smallmove2.mp3"},
                                         {"smallMove3", "goo_monster_smallmove3.mp3"},
                                         {"tongue1", "goo_monster_tongue1.mp3"},
                                         {"tongue2", "goo_monster_tongue2.mp3"}},
                          .loadSoundsOnly = true});
}

GooMoments GooMonster::moments() {
  // An attack can end in the eating state, when a cake came while the tongue was already drawing
  // back. The figure then lets the attack play out, and the meal starts from here.
  return {.hopEnded = [this] { becomeIdle(); },
          .attackEnded = [this] { state_ == State::attack ? becomeIdle() : monster_.bodyAnim(GooAnimation::eat); },
          .eatBegan = [this] { onEatBegan(); },
          .gulped = [this] { onGulped(); },
          .eatEnded = [this] { fallAsleep(); }};
}

std::vector<Node*> GooMonster::getFrontObjects() {
  return {pool_.get(), collBody_.get()};
}

void GooMonster::initBlockInMatrix() {
  addGooBody(*this, kStrip, BodyType::staticBody);
  standUp();
  collBody_->collision.listen([this](const CollisionEvent& event) { onContact(event); });
  pool_->start();
  monster_.eyes().wake();
  topBlock_ = getNeighbour(*this, Side::top).first<GooMonsterTop>();
}

// Works from any state. It brings back the contacts that eatCake suspended and drops a put-off
// attack, which would otherwise strike after the reset.
void GooMonster::reset() {
  monster_.reset();
  collBody_->collision.add();
  deferred_.cancel();
  standUp();
  becomeIdle();
}

void GooMonster::destroy() {
  cleanUpDisplayObjects(pool_);
  cleanUpDisplayObjects(collBody_);
}

void GooMonster::becomeIdle() {
  state_ = State::idle;
  monster_.bodyAnim(GooAnimation::idle);
}

void GooMonster::standUp() {
  // The joints exist only once it has slept, so both checks are needed for the first call and for
  // a reset while awake.
  if (distanceJoint_) distanceJoint_->remove();
  if (keelJoint_) keelJoint_->remove();
  collBody_->setPosition(position());
  monster_.y = 0;
  addGooBody(*collBody_, kPillar, BodyType::staticBody);
}

// The joints hang on the block's own static body, so initBlockInMatrix must have added the strip
// first.
void GooMonster::lieDown() {
  constexpr double kTether = 10;
  collBody_->setPosition(position());
  monster_.y = 0;
  addGooBody(*collBody_, kFloat, BodyType::dynamicBody);
  Body& floating = *collBody_->body();
  floating.setGravityScale(0);
  Physics& physics = runtime().physics();
  // The tether lets the float bob, and the keel keeps it over its pool: the picture follows it only up and down, and
  // a float that drifted sideways would move the lips of its pool under whatever crosses it.
  keelJoint_ = physics.addPistonJoint(*body(), floating, {.anchor = position(), .axis = {0, 1}});
  // The anchors start 10 units apart, the joint's own length, so the spring is at rest until
  // something moves the float. The float has no gravity, and this light damping lets it bob for a
  // while.
  distanceJoint_ = physics.addDistanceJoint(*body(), floating,
                                            {.anchorA = position(),
                                             .anchorB = position() + Vec2{0, kTether},
                                             .length = kTether,
                                             .dampingRatio = 0.1,
                                             .frequency = 1});
}

void GooMonster::enterFrameFunctions() {
  constexpr double kSleepingLift = 8;
  // A float at its starting height puts the picture at -8, and one that has sunk by 5 puts it at
  // -3.
  if (isAsleep() && collBody_) monster_.y = collBody_->y - y - kSleepingLift;
}

void GooMonster::objOneColumnClose(Block& /*obj*/) {
  // A new hop may cut in while the last one is coming down, but not while it is going up.
  const bool isLanding = state_ == State::smallMove && monster_.isReturningFromSmallMove();
  if (!isWatching() || (state_ != State::idle && !isLanding)) return;
  state_ = State::smallMove;
  monster_.bodyAnim(GooAnimation::smallMove);
  soundsTable.playSound(randTableMove_.giveRandomValue());
}

void GooMonster::anObjWasTouched(Block& other) {
  if (isWatching()) monster_.eyes().look({.lookAt = Ref<Node>(other)});
}

void GooMonster::anObjWasReleased(Block& other) {
  if (!isWatching()) return;
  monster_.eyes().look({.lookAt = Ref<Node>(other), .totalTime = Ms(level().random().between(2200, 3500))});
}

void GooMonster::onContact(const CollisionEvent& event) {
  // Blocks that are still dropping into place would otherwise provoke it at the start of a level.
  if (event.phase != ContactPhase::began || now() - level().levelStartTime <= kSettlingTime) return;
  Block* other = asBlock(&event.other);
  if (!other || state_ == State::eating || state_ == State::sleep) return;
  if (const auto* segment = other->as<NeckSegmentBlock>(); segment && !segment->contactEnabled(*this)) return;
  // Cakes are handled before the tests of state and speed, so one is eaten even if it arrives
  // slowly or during an attack.
  if (auto* cake = other->as<CakeBlock>()) return eatCake(*cake);

  Block& target = other->getBase();
  // Only sideways travel counts, and a step of exactly 5 does not provoke it. The move is read
  // from the base, since the block that touches may be just a part of the one that moves.
  if (state_ == State::attack || !target.movable || std::abs(target.movable->lastMove.x) <= kProvokingStep) return;
  deferred_ = after(1ms, [this, victim = Ref<Block>(target)] {
    // The victim may be gone by the time the timer fires.
    if (victim) attackObject(*victim);
  });
}

void GooMonster::faceTowards(const Node& target) {
  monster_.objectDir = target.x > x ? Side::right : Side::left;
}

void GooMonster::attackObject(Block& target) {
  state_ = State::attack;
  // The direction must be set before the animation starts, because the figure mirrors its parts
  // when a sequence begins.
  faceTowards(target);
  soundsTable.playSound(randTableTongue_.giveRandomValue());
  monster_.bodyAnim(GooAnimation::attack);
  // A target that can't be pushed still gets the sound and the tongue.
  if (!target.body() || !target.body()->isDynamic()) return;

  // Reckoned before the touch is ended, since that changes both whether the target is held and how
  // fast it moves.
  const double impulse = knockBackImpulse(target, target.isFocus(), std::abs(target.velocity().x));
  target.forceStopTouch(true);
  target.body()->applyLinearImpulse({monster_.objectDir == Side::right ? impulse : -impulse, 0});
  // The side passed is where the monster stands as seen from the target, the opposite of the push.
  target.reactToGooMonsterAttack(x > target.x ? Side::right : Side::left, *this);
}

void GooMonster::eatCake(CakeBlock& cake) {
  // From here until a reset no contact is heard, so a second cake can't interrupt the meal.
  collBody_->collision.suspend();
  faceTowards(cake);
  // Must be read before the state changes. At frame 1 the tongue has nothing to wind back, so the
  // meal can start at once.
  const bool isLunging = state_ == State::attack && monster_.bodySprite().frame() > 1;
  state_ = State::eating;
  monster_.bodyAnim(isLunging ? GooAnimation::stopAttackAndEat : GooAnimation::eat);

  // What is swallowed is a picture. The cake itself waits, hidden, for a reset.
  Node& clone = cake.createClone();
  cake.inactive = true;
  cake.forceStopTouch(true);
  cake.touch.suspend();
  level().moveBlockToMatrixInactive(cake);
  cake.isVisible = false;
  monster_.holdCake(clone);
  deferred_ = after(1ms, [eaten = Ref<Block>(cake)] {
    if (eaten) eaten->setBodyActive(false);
  });
}

void GooMonster::onEatBegan() {
  constexpr Vec2 kMouth{0, -150};
  soundsTable.playSound("jumpEat");
  Avatar& character = level().getCharGr();
  // The look is relative to the character: with the monster at (400, 300) and the character at
  // (100, 300) it is (300, -150).
  character.figure().look({.lookAt = position() + kMouth - character.position(), .totalTime = 2500ms});
}

void GooMonster::onGulped() {
  using enum Reaction;
  Random& random = level().random();
  if (random.oneIn(4)) return;
  Expressive& figure = level().getCharGr().figure();
  // Two of the reactions are listed twice to give them more weight.
  figure.setReaction(randChoose(random, {doHappy, doSuperHappy, doRelieved, doRelieved, doTasty, doTasty}));
  figure.look({.lookAt = Vec2{}, .totalTime = 1500ms});
}

void GooMonster::fallAsleep() {
  // This also stops the figure's own tweens of y, which enterFrameFunctions sets from the float
  // once the state is sleep.
  monster_.bodyAnim(GooAnimation::sleep);
  state_ = State::sleep;
  if (topBlock_) topBlock_->switchBody(false);
  lieDown();
  monster_.eyes().close();
}

}  // namespace bw
