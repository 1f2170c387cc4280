/*
 * Runs the eating of one piece of cheese as a short timed sequence. A bite request locks the piece
 * and starts a timer; each step then adds to the list of bites, whose length is both the step
 * number and the key to the body outline. The first two steps swap mask and body, and the third
 * takes the piece out of play. A reset must cancel the timer and empty the list before it rebuilds
 * the body, since the outline is chosen from that list.
 */
#include "monsters/cheese.h"

#include <array>

#include "foundation/common/bodies.h"
#include "foundation/common/folders.h"
#include "foundation/common/lists.h"
#include "foundation/common/tweens.h"
#include "level/model/avatar.h"
#include "level/model/block_queries.h"
#include "level/model/common_level.h"
#include "level/model/fans.h"
#include "level/model/level_group.h"
#include "platform/display/image.h"
#include "platform/display/screen.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Folder kCheeseDir{"blocks/cheese/"};
// Also the length of kCrumbBursts, so a further step needs a further burst, and a mask and a body
// for the step that is then no longer the last.
constexpr int kBiteSteps = 3;
constexpr Ms kFirstBiteDelay = 120ms;
// With the first delay, the steps fall 120, 220 and 320 ms after the request.
constexpr Ms kBiteInterval = 100ms;

// Coordinates are relative to the centre of the cheese, with y growing downwards. The narrower
// strip at the top bevels the two upper corners, and overlaps the main piece by two units.
BodyData wholeBody() {
  return {.shapes = {{{{-108, 107}, {-110, -82}, {108, -82}, {108, 107}}},
                     {{{-94, -108}, {93, -108}, {108, -84}, {-110, -84}}}}};
}

// These two follow the outlines of the bite masks.
BodyData onceBittenBody(Side side) {
  switch (side) {
    case Side::right:
      return {.shapes = {{{{85, -113}, {60, 1}, {-112, 111}, {-112, -113}}}, {{{-112, 111}, {60, 1}, {81, 111}}}}};
    case Side::left:
      return {.shapes = {{{{-83, 111}, {-61, 2}, {111, -81}, {112, 111}}},
                         {{{111, -81}, {-61, 2}, {-76, -81}}},
                         {{{112, -109}, {112, -80}, {-76, -80}, {-86, -109}}}}};
    // Stands for a bite from the top: getBite turns every side that is not left or right into top.
    default:
      return {.shapes = {{{{-113, 110}, {38, -60}, {113, -83}, {113, 110}}},
                         {{{-47, -61}, {-113, 110}, {-113, -77}}},
                         {{{38, -60}, {-113, 110}, {-47, -61}}}}};
  }
}

BodyData twiceBittenBody(Side side) {
  switch (side) {
    case Side::right:
      return {.shapes = {{{{-28, -56}, {-113, 110}, {-113, -113}, {-5, -114}}},
                         {{{82, 110}, {-113, 110}, {17, 51}, {64, 55}}},
                         {{{-113, 110}, {-17, 14}, {17, 51}}},
                         {{{-113, 110}, {-28, -56}, {-17, 14}}}}};
    case Side::left:
      return {.shapes = {{{{112, -108}, {113, 111}, {28, -35}, {6, -109}}},
                         {{{0, 40}, {113, 111}, {-82, 111}, {-64, 55}}},
                         {{{28, -35}, {113, 111}, {0, 40}}}}};
    default:
      return {.shapes = {{{{-67, 29}, {112, 111}, {-114, 111}, {-114, 10}}},
                         {{{111, -80}, {112, 111}, {52, -19}, {56, -63}}},
                         {{{112, 111}, {23, 14}, {52, -19}}},
                         {{{112, 111}, {-18, 29}, {23, 14}}},
                         {{{112, 111}, {-67, 29}, {-18, 29}}}}};
  }
}

// Looking at the first bite is enough, because all steps of one meal carry the same side. The list
// holds two bites at most here, since the third step builds no body.
BodyData cheeseBodyData(const std::vector<Side>& bites) {
  if (bites.empty()) return wholeBody();
  return bites.size() == 1 ? onceBittenBody(bites.front()) : twiceBittenBody(bites.front());
}

// Where the crumbs of one step start, as the top left of a quarter of the cell, and their push in thousandths.
struct CrumbBurst {
  Vec2 corner;
  Span pushX;
  Span pushY;
};

// Indexed by step - 1. The bursts start in the upper left, upper right and lower left quarter; the
// third, for example, pushes its crumbs to the left and never downwards.
constexpr std::array<CrumbBurst, kBiteSteps> kCrumbBursts{{
    {.corner = {-kHalfCell, -kHalfCell}, .pushX = {-5, -1}},
    {.corner = {0, -kHalfCell}, .pushX = {2, 5}},
    {.corner = {-kHalfCell, 0}, .pushX = {-5, -1}, .pushY = {-4, 0}},
}};

// The draws are whole numbers, hence the divisions: 5 to 8 becomes a scale of 0.5 to 0.8, and a
// push of -5 becomes a force of -0.005.
void throwCrumb(Group& effects, Vec2 cheeseCentre, const CrumbBurst& burst, Random& random) {
  const auto draw = [&](Span span) { return static_cast<double>(random.between(span.first, span.last)); };
  constexpr Span kQuarter{0, static_cast<int>(kHalfCell)};

  auto& crumb = effects.add<Image>(kCheeseDir + "crumb.png", 37, 37);
  crumb.setScale(draw({5, 8}) / 10);
  crumb.rotation = draw({1, 90});
  crumb.setPosition(cheeseCentre + burst.corner + Vec2{draw(kQuarter), draw(kQuarter)});

  addPhBody({.obj = crumb,
             .bodyShape = boxPolygon(22, 22),
             .filter = kFilterWithAll,
             .density = 0.1,
             .friction = 1,
             .bounce = 0.3});
  crumb.body()->applyForce(Vec2{draw(burst.pushX), draw(burst.pushY)} * 0.001);
  // As a sensor the crumb falls through blocks and cannot shove them.
  crumb.body()->setSensor(true);

  // The wait of 300 to 500 ms and the fade of 500 ms give a crumb at most about a second, after
  // which the callback removes it from the effects group.
  gradualAlpha(
      {.obj = crumb, .v1 = 0, .dur = 500ms, .del = Ms(draw({300, 500})), .transIndex = TransIndex{1}, .func = [&crumb] {
         crumb.remove();
       }});
}

}  // namespace

Cheese::Cheese(Attach at, const BlockArgs& args)
    : CheeseBlock(at, args),
      sheet_(runtime().pictures().sheet("blocks.cheese.cheese")),
      image_(add<Sprite>(sheet_, args.entry.sid)),
      smallBites_(add()),
      randTableBites_(createRandomTable(level().random(), {"bite1", "bite2", "bite3"})) {
  // Neighbouring pieces overlap, so that no seam shows.
  const double overlap = runtime().screen().imageSuffix() == Screen::kReducedSuffix ? 3 : 1;
  image_.setSize({image_.width() + overlap, image_.height() + overlap});

  myType = BlockType::stillBlockFlexible;
  isDynamic = true;
  playSoundsWhenInactive = true;
  // Gives the new cheese its first body. The call names the class because a constructor does not
  // dispatch to overrides in derived classes.
  Cheese::reset();
  soundsTable.loadSounds({.dir = kCheeseDir + "mySounds/",
                          .soundsInit = {{"bite1", "ch_monster_bite1.mp3"},
                                         {"bite2", "ch_monster_bite2.mp3"},
                                         {"bite3", "ch_monster_bite3.mp3"}},
                          .loadSoundsOnly = true});
}

// Cancelling the timer matters when a meal is under way: a step still pending would otherwise bite
// into the restored cheese.
void Cheese::reset() {
  clearMask();
  bites_.clear();
  freeToBite_ = true;
  myTimer.cancel();
  addPhBody({.obj = *this,
             .bodyData = cheeseBodyData(bites_),
             .isStatic = true,
             .isSensor = false,
             .filter = kFilterWithAll,
             .friction = kDefaultFriction,
             .bounce = 0});
  smallBites_.removeChildren();
}

// Stays false during the delay before the first step, and for a cheese that is eaten from the
// side.
bool Cheese::isEatenOnTop() const {
  return existsInTable(bites_, Side::top);
}

// The lock is taken at the request and not at the first step, so requests repeated during the
// delay do not start a second sequence. Only reset opens it again.
void Cheese::getBite(Side side) {
  if (!freeToBite_) return;
  freeToBite_ = false;
  myTimer = after(kFirstBiteDelay, [this, side] { biteStep(isSideways(side) ? side : Side::top); });
}

// The bite is recorded first, since the step number and the new body both depend on the length of
// the list. Each step but the last schedules the next one with the same side.
void Cheese::biteStep(Side side) {
  bites_.push_back(side);
  const int step = static_cast<int>(bites_.size());
  const std::string sound = randTableBites_.giveRandomValue();
  if (step == 1) soundsTable.playSound(sound);

  if (step < kBiteSteps) {
    showBiteMask(step, side);
    // Done while this cheese is still in play, one step before it disappears.
    if (step == 2) markNeighbourCheeses(side);
    // Only the live body becomes a sensor: the eater moves in, while the grid still counts the cheese as ground.
    addPhBody({.obj = *this, .bodyData = cheeseBodyData(bites_), .isStatic = true});
    body()->setSensor(true);
    myTimer = after(kBiteInterval, [this, side] { biteStep(side); });
  } else {
    leavePlay();
  }

  // Also runs after leavePlay in the third step, and needs only the position and level of the
  // cheese, which is hidden by then but not destroyed.
  spawnCrumbs(step);
  if (step == 1) amuseCharacter();
}

// The masks are drawn for a bite from the right.
void Cheese::showBiteMask(int bite, Side side) {
  // Only bites 1 and 2 come here. The mask for the left is mirrored, and the one for the top is
  // turned a quarter anticlockwise, which brings its right edge up.
  setMask(kCheeseDir + concat("cheese_mask_", bite, ".jpg"));
  if (side == Side::left) mask.xScale = -1;
  if (side == Side::top) mask.rotation = -90;
}

void Cheese::markNeighbourCheeses(Side bitten) {
  for (const Side towards : {Side::left, Side::right, Side::top, Side::bottom}) {
    // The bitten side is where the eater stands. A neighbour is marked on the edge that faces this
    // cheese: the one on the left gets its patch on its right edge.
    if (towards == bitten) continue;
    if (Cheese* neighbour = cheeseAt(level(), cell.beside(towards))) neighbour->getSmallBite(opposite(towards));
  }
}

void Cheese::getSmallBite(Side edge) {
  constexpr double kInset = 2;
  const double reachX = image_.width() / 2 - kInset;
  const double reachY = image_.height() / 2 - kInset;

  auto& patch = smallBites_.add<Sprite>(sheet_, concat("patch", level().random().between(1, 3)));
  // Anchored at its right end, the patch reaches outwards from the edge into the emptied cell, and
  // the inset makes it overlap the cheese by two units. The rotations below keep it pointing
  // outwards on all four edges.
  patch.anchorX = 1;
  const auto place = [&patch](Vec2 position, double degrees) {
    patch.setPosition(position);
    patch.rotation = degrees;
  };
  switch (edge) {
    case Side::left: return place({-reachX, 0}, 0);
    case Side::right: return place({reachX, 0}, 180);
    case Side::top: return place({0, -reachY}, 90);
    case Side::bottom: return place({0, reachY}, -90);
  }
}

void Cheese::leavePlay() {
  inactive = true;
  setBodyActive(false);
  level().moveBlockToMatrixInactive(*this);
  isVisible = false;
  // Comes last, when the cheese has already been moved out of the blocks in play.
  checkToUpdateFanAffectedCells(level(), cell.beside(Side::bottom));
}

void Cheese::spawnCrumbs(int step) {
  constexpr int kCrumbsPerStep = 4;
  Group* effects = level().levelGr(levelNum()).frontEffects.get();
  if (!effects) return;
  // The step must lie between 1 and 3, as it picks the burst. A whole meal throws twelve crumbs,
  // or none where the level has no front effects.
  for (int i = 0; i < kCrumbsPerStep; ++i) throwCrumb(*effects, position(), kCrumbBursts[step - 1], level().random());
}

// A figure in the middle of an animation is left alone, without even a glance. A trapped one gets
// at most a neutral mood, while a free one reacts two times in three.
void Cheese::amuseCharacter() {
  using enum Reaction;
  Expressive& figure = level().getCharGr().figure();
  if (figure.isAnimating()) return;

  Random& random = level().random();
  if (figure.getTrapped()) {
    if (random.oneIn(2)) figure.doRandom(Mood::neutral);
  } else if (!random.oneIn(3)) {
    const Reaction reaction = randChoose(
        random,
        figure.fixReactionsBasedOnTime({doHappy, doSuperHappy, doTasty, doTasty, doTasty, doSilly, doSurprised}));
    figure.setReaction(reaction, {.mute = figure.voice() == Voice::robot && random.oneIn(2)});
  }
  figure.look({.lookAt = Ref<Node>(*this), .totalTime = 2000ms});
}

// The range spans this single cell, and the result is null when no cheese is found there.
Cheese* cheeseAt(const CommonLevel& level, Cell cell) {
  return CellStack{getBlocksAtRegion(level, BlockName::cheese, cellRange(cell))}.first<Cheese>();
}

}  // namespace bw
