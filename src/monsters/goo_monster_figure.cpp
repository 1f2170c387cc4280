/*
 * Draws the monster and plays its animations, with the body sprite as the clock for the rest. The
 * owner asks for an animation, and the body's sprite events then place and mirror the parts,
 * splash the pool, step the mouth and tentacles and carry the cake. The same events report back
 * through the moments, whose handlers may start the next animation at once. Bobbing, swaying and
 * hopping are tweens of the whole group, apart from the sprites.
 */
#include "monsters/goo_monster_figure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/common/measures.h"
#include "foundation/common/tweens.h"
#include "monsters/goo_pool.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr TransIndex kBobSlot{1};
constexpr TransIndex kSwaySlot{3};
// May share its number with the bob, since it runs on the cake and not on the figure.
constexpr TransIndex kCakeGlideSlot{1};

// The body, mouth and tentacles have the same number of meal frames, so one frame number serves
// all three.
constexpr int kEatFrames = 27;
constexpr int kAttackFrames = 23;

// Facing left.
constexpr Vec2 kBodyPlace{-35, -176};
constexpr Vec2 kMouthPlace{0, -121};
constexpr Vec2 kTentaclesPlace{-109, -120};
constexpr Vec2 kAwakeEyePlace = kBodyPlace + Vec2{33, -54};
constexpr Vec2 kSleepingEyePlace = kBodyPlace + Vec2{33, 93};
constexpr double kAttackShift = -8;

// Where the cake is in one frame of the meal, when it comes from the left.
struct CakeStop {
  Vec2 place;
  double turn = 0;  // added to its rotation
  // Without one the cake keeps the scale it has.
  std::optional<double> scale;
};

constexpr int kFirstCarryFrame = 12;
constexpr int kCakeSinksFrame = 15;
constexpr int kCakeSquaresFrame = 19;
constexpr int kGulpFrame = 21;
// The first stop belongs to frame 12 and the fourteenth to frame 25. The cake reaches its smallest
// scale, 0.7, at frame 20 and keeps it.
constexpr auto kEatCakePath = std::to_array<CakeStop>({
    {{-70, -204}},
    {{-30, -204}, -5},
    {{0, -204}, -5},
    {{0, -180}, -3, 0.95},
    {{0, -180}, 0, 0.91},
    {{0, -150}, 0, 0.84},
    {{0, -130}, 0, 0.78},
    {{0, -115}, 0, 0.75},
    {{0, -90}, 0, 0.7},
    {{0, -65}},
    {{0, -40}},
    {{0, -12}},
    {{0, -20}},
    {{0, -15}},
});

SheetPtr sheetOf(const Node& node, std::string_view part) {
  return node.runtime().pictures().sheet(concat("blocks.gooMonster.cake_monster_", part));
}

Sprite& addBody(Group& figure) {
  const SheetPtr sheet = sheetOf(figure, "body");
  const SheetPtr attack = sheetOf(figure, "obstruct");
  // Sleep is the last picture of the meal, so the one runs into the other without a jump.
  const auto pictures = [&](int first, int last) { return sheet->numberedFrames("monster_body", first, last); };
  return figure.add<Sprite>(sheet, std::vector<Sequence>{
                                       {.name = "eat", .frames = pictures(1, kEatFrames), .loopCount = 1},
                                       {.name = "sleep", .frames = pictures(kEatFrames, kEatFrames), .loopCount = 1},
                                       {.name = "idle", .frames = pictures(1, 1), .loopCount = 1},
                                       {.name = "attack",
                                        .frames = attack->numberedFrames("monster_obstruct_", 1, kAttackFrames),
                                        .loopCount = 1,
                                        .sheet = attack},
                                   });
}

// A layer that shows only during the meal, in step with the body.
Sprite& addMealLayer(Group& figure, std::string_view part) {
  const SheetPtr sheet = sheetOf(figure, part);
  const std::vector<int> frames = sheet->numberedFrames(concat("monster_", part, "_"), 1, kEatFrames);
  // This sequence is not played: onEatFrame sets its frame from the body's.
  return figure.add<Sprite>(sheet, std::vector<Sequence>{{.name = "eat", .frames = frames, .loopCount = 1}});
}

}  // namespace

GooMonsterFigure::GooMonsterFigure(Attach at, GooPool& pool, GooMoments moments)
    : Group(at),
      pool_(pool),
      moments_(std::move(moments)),
      mouth_(addMealLayer(*this, "mouth")),
      body_(addBody(*this)),
      eyes_(add<GooMonsterEyes>(sheetOf(*this, "body"))),
      tentacles_(addMealLayer(*this, "tentacles")) {
  bodyAnim(GooAnimation::idle);
  // Done by hand this once, because the listener that lays out the parts is attached only
  // afterwards.
  layOut();
  body_.spriteListener.listen([this](const SpriteEvent& event) { onBodySprite(event); });
}

// Cancelling the timer stops a wind-back that would end by starting a meal. The body keeps its
// sequence until the owner asks for idle.
void GooMonsterFigure::reset() {
  cancelAllTrans(*this);
  myTimer.cancel();
  myCake_.reset();
  eyes_.wake();
}

void GooMonsterFigure::bodyAnim(GooAnimation animation) {
  returningFromSmallMove_ = false;
  // Idle and hop move y by tweens and may start from wherever the last one left it. The others
  // need the figure level and still.
  if (animation != GooAnimation::idle && animation != GooAnimation::smallMove) {
    cancelAllTrans(*this);
    y = rotation = 0;
  }
  switch (animation) {
    case GooAnimation::idle: return idle();
    case GooAnimation::smallMove: return hop();
    case GooAnimation::attack: return body_.play("attack");
    case GooAnimation::eat: return body_.play("eat");
    case GooAnimation::sleep: return body_.play("sleep");
    case GooAnimation::stopAttackAndEat: return windBackAttack();
  }
}

void GooMonsterFigure::idle() {
  body_.play("idle");
  moveYLoop({.obj = *this, .v1 = -7, .v2 = 7, .dur = 3000ms, .transIndex = kBobSlot});
  rotateLoop({.obj = *this, .v1 = -1, .v2 = 1, .dur = 2500ms, .transIndex = kSwaySlot});
}

// Only the bob's slot is taken over, so the sway goes on during the hop.
void GooMonsterFigure::hop() {
  if (pool_) pool_->splashSmall();
  body_.play("idle");
  const auto comeDown = [this] {
    // Tells the owner that another hop may start. The next call of bodyAnim clears it.
    returningFromSmallMove_ = true;
    moveXY(
        {.obj = *this, .y = 0, .dur = 600ms, .ease = Ease::outQuad, .transIndex = kBobSlot, .func = moments_.hopEnded});
  };
  moveXY({.obj = *this, .y = -35, .dur = 1500ms, .ease = Ease::outElastic, .transIndex = kBobSlot, .func = comeDown});
}

// The attack lunges in its first pictures, stays out, and draws back in its last: those are left to play.
void GooMonsterFigure::windBackAttack() {
  constexpr int kLungeFrames = 5;
  constexpr int kLastFrameOut = 19;
  myTimer.cancel();
  // The attack runs on to its end, and the owner starts the meal when it hears of that.
  if (body_.frame() > kLastFrameOut) return;
  body_.pause();
  // From frame 3 it shows 2 and 1, then eats. From frame 12, with the tongue fully out, it skips
  // back to 5 and counts down from there.
  showWindBack(std::min(body_.frame() - 1, kLungeFrames));
}

void GooMonsterFigure::showWindBack(int frame) {
  if (frame < 1) return bodyAnim(GooAnimation::eat);
  body_.setFrame(frame);
  myTimer = after(kTick, [this, frame] { showWindBack(frame - 1); });
}

void GooMonsterFigure::holdCake(Node& clone) {
  constexpr double kReachX = 100;
  constexpr double kHoldY = -kCellSize - 10;
  // Measured before the clone changes groups, while its position and that of the figure's parent
  // can still be compared.
  const Vec2 fromMonster = clone.position() - parent()->position();
  // Keeps the cake within reach: one that is 150 to the right is drawn in to 100, and one above
  // the hold height is brought down to it.
  const Vec2 held{std::clamp(fromMonster.x, -kReachX, kReachX), std::max(fromMonster.y, kHoldY)};

  myCake_ = clone;
  reorderGroup({.group = *this, .objToInsert = clone, .objReference = body_, .type = Layering::aft});
  // Expressed as a shift from the position read after the regrouping, so it holds whatever the
  // clone's coordinates are now relative to.
  const Vec2 goal = clone.position() + held - fromMonster;
  moveXY({.obj = clone, .x = goal.x, .y = goal.y, .dur = 70ms, .transIndex = kCakeGlideSlot});
}

void GooMonsterFigure::onBodySprite(const SpriteEvent& event) {
  // Both are read before the moments are reported, since attackEnded starts another sequence while
  // the rest of this call still concerns the old one.
  const bool eats = body_.sequence() == "eat";
  const bool attacks = body_.sequence() == "attack";
  if (event.phase == SpritePhase::began) {
    if ((eats || attacks) && pool_) pool_->splash();
    if (eats) moments_.eatBegan();
    x = attacks ? kAttackShift * mirror() : 0;
    // A change of direction shows only here, when a sequence begins, and not when the owner sets
    // it.
    layOut();
  } else if (event.phase == SpritePhase::ended) {
    if (attacks) moments_.attackEnded();
    x = 0;
  }
  if (eats) onEatFrame(event);
}

void GooMonsterFigure::layOut() {
  const auto place = [this](Node& part, Vec2 facingLeft) { part.setPosition({facingLeft.x * mirror(), facingLeft.y}); };
  const std::string& sequence = body_.sequence();
  place(body_, kBodyPlace);
  place(mouth_, kMouthPlace);
  place(tentacles_, kTentaclesPlace);
  place(eyes_, sequence == "sleep" ? kSleepingEyePlace : kAwakeEyePlace);
  body_.xScale = mouth_.xScale = tentacles_.xScale = mirror();
  mouth_.isVisible = tentacles_.isVisible = sequence == "eat";
  eyes_.isVisible = sequence == "idle" || sequence == "sleep";
}

void GooMonsterFigure::onEatFrame(const SpriteEvent& event) {
  if (event.frame == kGulpFrame) moments_.gulped();
  mouth_.setFrame(event.frame);
  tentacles_.setFrame(event.frame);
  carryCake(event.frame);
  // Comes last because it puts the monster to sleep, which changes the body's sequence.
  if (event.phase == SpritePhase::ended) moments_.eatEnded();
}

void GooMonsterFigure::carryCake(int frame) {
  const int index = frame - kFirstCarryFrame;
  // Frames before 12 and after 25 leave the cake where it is.
  if (!myCake_ || index < 0 || index >= std::ssize(kEatCakePath)) return;
  Node& cake = *myCake_;
  const CakeStop& stop = kEatCakePath.at(index);
  // The glide from holdCake may still be running, and would pull the cake off the path.
  cancelTrans(cake, kCakeGlideSlot);
  cake.setPosition({stop.place.x * mirror(), stop.place.y});
  // Places are absolute but turns add up: a cake from the left has turned by -13 once frame 15 is
  // reached, on top of the rotation it came with.
  cake.rotation += stop.turn * mirror();
  if (stop.scale) cake.setScale(*stop.scale);

  if (frame == kCakeSinksFrame) {
    reorderGroup({.group = *this, .objToInsert = cake, .objReference = body_, .skipXY = true});
  }
  if (frame == kCakeSquaresFrame) cake.rotation = closestRot(cake.rotation, 90, true);
}

}  // namespace bw
