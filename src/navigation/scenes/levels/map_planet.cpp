/*
 * Builds and animates a chapter's planet, with the moving parts chosen by its number. The
 * constructor leaves the parts still; startAnims sets the ground turning and wakes the timers, and
 * stopAnims undoes this so that it can start again. Repeating effects run either on `every` timers
 * or on one-shot timers whose callbacks set the next one, and they share the two slots in timers_.
 * The crate's trip between portals and the monster's rise are chains of transitions, in which each
 * end callback starts the next leg, so a stop in mid-chain has to restore the resting state
 * itself.
 */
#include "navigation/scenes/levels/map_planet.h"

#include "foundation/common/folders.h"
#include "foundation/common/tweens.h"
#include "navigation/scenes/levels/map_rules.h"
#include "platform/display/emitter.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"

namespace bw {
namespace {

// Of the planet picture.
constexpr double kW = 764;
constexpr double kH = 764;

constexpr Ms kPlanetTurn = 30000ms;
constexpr Ms kCrateTurn = 6000ms;
// The crate turns, fades and scales at the same time, so each kind of motion has its own slot.
// stopCrate cancels all three on the crate.
constexpr TransIndex kTurnSlot{1};
constexpr TransIndex kFadeSlot{2};
constexpr TransIndex kScaleSlot{3};

constexpr double kCrateNormalSc = 0.7;
constexpr double kCrateFinSc = 0.1;
constexpr Ms kPortalLeg = 400ms;

constexpr int kMonsterMinDelay = 1000;
constexpr int kMonsterMaxDelay = 2000;

Ms randomMs(Random& random, int low, int high) {
  return Ms(random.between(low, high));
}

// Adds up the rotation of the node and of all its ancestors, which gives its angle on the screen.
double totalRotation(const Node& node) {
  double degrees = 0;
  for (const Node* step = &node; step; step = step->parent()) degrees += step->rotation;
  return degrees;
}

}  // namespace

MapSheets MapSheets::loadSheets(Pictures& pictures) {
  return {.one = pictures.sheet("navigation.myImages.navLevels.level_selection1"),
          .two = pictures.sheet("navigation.myImages.navLevels.level_selection2"),
          .three = pictures.sheet("navigation.myImages.navLevels.level_selection3")};
}

Sprite& newSheetSprite(Group& parent, std::string_view frame, const SheetPtr& sheet) {
  return parent.add<Sprite>(sheet, frame);
}

// startAnims and stopAnims switch on the same numbers and use the parts built here without a null
// check, so a new case has to be added to all three. Numbers outside 1 to 6 get the monster
// planet.
MapPlanet::MapPlanet(Attach at, const MapSheets& sheets, int num) : Group(at), num_(num) {
  y = kY;
  switch (num) {
    case 1: buildCheesePlanet(sheets); break;
    case 2: buildElevatorPlanet(sheets); break;
    case 3: buildGooPlanet(sheets); break;
    case 4:
      rotating_ = &add();
      picture_ = &newSheetSprite(*rotating_, "planet4_antigravity", sheets.two);
      buildEmitterPlanet("e_planet4.json");
      break;
    case 5: buildPortalPlanet(sheets); break;
    case 6:
      rotating_ = &add();
      picture_ = &newSheetSprite(*rotating_, "planet6_lazer", sheets.three);
      buildEmitterPlanet("e_planet6.json");
      break;
    default: buildMonsterPlanet(sheets); break;
  }
}

void MapPlanet::buildCheesePlanet(const MapSheets& sheets) {
  rotating_ = &add();
  picture_ = &newSheetSprite(*rotating_, "planet1_cheese", sheets.two);
  // Outside the turning group: it keeps to the top while the planet rolls on beneath it.
  cheeseMonster_ = &add<Sprite>(
      sheets.one,
      std::vector<Sequence>{
          {.name = "run", .frames = sheets.one->numberedFrames("cheese_monster_walk", 1, 5), .time = 500ms}});
  cheeseMonster_->setPosition({0, -kH / 2 + 10});
}

// Needs rotating_ to be set, and takes timers_[0] for the blinking. Just the first of the three
// pictures starts visible, which is the state that cycleEyes expects.
std::vector<Sprite*> MapPlanet::addEyes(const MapSheets& sheets, std::string_view base) {
  std::vector<Sprite*> eyes;
  for (int index = 1; index <= 3; ++index) {
    Sprite& eye = newSheetSprite(*rotating_, std::string(base) + std::to_string(index), sheets.one);
    eye.isVisible = index == 1;
    eyes.push_back(&eye);
  }
  cycleEyes(eyes, randomMs(runtime().random(), 500, 1500));
  // cycleEyes has armed the timer at once; the pause holds it until startAnims.
  timers_[0].pause();
  return eyes;
}

void MapPlanet::buildElevatorPlanet(const MapSheets& sheets) {
  rotating_ = &add();
  picture_ = &newSheetSprite(*rotating_, "planet2_elevator monster", sheets.two);
  addEyes(sheets, "planet2_eyes000");

  std::vector<int> frames = sheets.one->numberedFrames("elevator monster", 1, 11);
  // Four more copies of the last frame make the monster linger there before the bounce runs back.
  // The check is needed because back() on an empty vector is undefined.
  if (!frames.empty()) frames.insert(frames.end(), 4, frames.back());
  const struct {
    Vec2 at;
    double rotation;
  } places[] = {{{0, -kH / 2 + 6}, 0}, {{-kW / 2 + 50, kH / 4 - 18}, -117}, {{kW / 2 - 50, kH / 4 - 18}, 117}};
  for (const auto& [at, rotation] : places) {
    Sprite& monster = rotating_->add<Sprite>(
        sheets.one, std::vector<Sequence>{
                        {.name = "bounce", .frames = frames, .loopCount = 1, .loopDirection = LoopDirection::bounce}});
    monster.setPosition(at);
    monster.rotation = rotation;
    elevMonsters_.push_back(&monster);
  }
  timers_[1] = every(1500ms, [this] { runtime().random().pick(elevMonsters_)->play("bounce"); });
  timers_[1].pause();
}

void MapPlanet::buildGooPlanet(const MapSheets& sheets) {
  rotating_ = &add();
  picture_ = &newSheetSprite(*rotating_, "planet3_goo monster", sheets.two);
  Random& random = runtime().random();

  const struct {
    Vec2 rest;
    Vec2 out;
    double rotation;
  } goos[] = {{{0, -kH / 2 + 52}, {0, -kH / 2 + 18}, 0},
              {{-kW / 2 + 84, kH / 5 - 10}, {-kW / 2 + 50, kH / 5 + 5}, -117},
              {{kW / 2 - 84, kH / 5 - 10}, {kW / 2 - 50, kH / 5 + 5}, 117}};
  for (const auto& [rest, out, rotation] : goos) {
    Sprite& monster = rotating_->add<Sprite>(
        sheets.one, std::vector<Sequence>{{.name = "main",
                                           .frames = sheets.one->numberedFrames("goo_monster", 1, 3),
                                           .time = randomMs(random, 2500, 3500)}});
    monster.setPosition(rest);
    monster.rotation = rotation;
    gooMonsters_.push_back({&monster, rest, out});
  }

  const struct {
    Vec2 at;
    double rotation;
  } soils[] = {{{0, -kH / 2 + 96}, -1}, {{-kW / 2 + 123, kH / 4 - 70}, -116}, {{kW / 2 - 123, kH / 4 - 70}, 114}};
  // In the same order as `goos`: playGooMonster uses one index for the monster and its soil.
  for (const auto& [at, rotation] : soils) {
    Sprite& soil = rotating_->add<Sprite>(
        sheets.one,
        std::vector<Sequence>{
            {.name = "main", .frames = sheets.one->numberedFrames("goo_animation", 1, 40), .loopCount = 1}});
    soil.setPosition(at);
    soil.rotation = rotation;
    greenSoils_.push_back(&soil);
  }
  // A pop takes 600 ms, 300 out and 300 back, so it is over well before the next one is due.
  timers_[0] = every(3000ms, [this] { playGooMonster(runtime().random().between(0, 2)); });
  timers_[0].pause();
}

void MapPlanet::playGooMonster(int index) {
  greenSoils_[index]->play("main");
  const Goo& goo = gooMonsters_[index];
  // The slots are the planet's, two levels up, so that one pop at a time is under way.
  const auto leg = [](Sprite* monster, std::optional<double> x, std::optional<double> y, TransIndex slot,
                      Callback then) {
    moveXY({.obj = monster, .x = x, .y = y, .dur = 300ms, .transIndex = slot, .parentLvl = 2, .func = then});
  };
  // The callbacks run after this function has returned, so they capture by value; `goo` is a
  // reference, and [=] copies the Goo behind it. The x and y legs go in separate slots because
  // they run side by side, each starting its own way back.
  leg(goo.monster, goo.out.x, {}, moveXTransIndex, [=] { leg(goo.monster, goo.rest.x, {}, moveXTransIndex, {}); });
  leg(goo.monster, {}, goo.out.y, moveYTransIndex, [=] { leg(goo.monster, {}, goo.rest.y, moveYTransIndex, {}); });
}

void MapPlanet::buildEmitterPlanet(std::string_view file) {
  emitter_ = &add<Emitter>(std::string(kMapImagesDir) + std::string(file), ParticleSpace::group);
  emitter_->stop();
}

void MapPlanet::buildPortalPlanet(const MapSheets& sheets) {
  rotating_ = &add();
  picture_ = &newSheetSprite(*rotating_, "planet5_portal", sheets.three);
  addEyes(sheets, "planet5_eyes000");

  // The portals belong to the planet itself, so they spin in place while the ground turns. Their
  // centres are 318 from the middle, and the crate, at (-285, -150), is about 322 from it, so its
  // orbit leads over each portal.
  for (const Vec2 at : {Vec2{0, -kH / 2 + 64}, Vec2{-kW / 2 + 64, 0}, Vec2{0, kH / 2 - 64}, Vec2{kW / 2 - 64, 0}}) {
    Sprite& portal = newSheetSprite(*this, "portal", sheets.one);
    portal.setPosition(at);
    portals_.push_back(&portal);
  }
  dummyGlobeGr_ = &add();
  crate_ = &newSheetSprite(*dummyGlobeGr_, "robot_crate", sheets.one);
  crate_->setPosition({-285, -150});
  crate_->setScale(kCrateNormalSc);
}

void MapPlanet::buildMonsterPlanet(const MapSheets& sheets) {
  newSheetSprite(*this, "planet7_glow", sheets.three).setScale(2);
  rotating_ = &add();
  dummyGlobeGr_ = &rotating_->add();
  picture_ = &newSheetSprite(*rotating_, "planet7", sheets.three);
  // The monster waits at y = -222, well inside the picture, whose top edge is at -382, and rises
  // to -360.
  monsterInitY_ = -kH / 2 + 160;
  monsterFinY_ = -kH / 2 + 22;
  monster_ = &newSheetSprite(*dummyGlobeGr_, "monster_big", sheets.one);
  monster_->setPosition({0, monsterInitY_});
  monster_->isVisible = false;
  moveMonster(randomMs(runtime().random(), kMonsterMinDelay, kMonsterMaxDelay));
  timers_[0].pause();
}

// Shows a neighbouring picture after `delay`, then arms itself again with a new random delay.
// Stepping by count - 1 modulo count is one step back: from index 0 of three it leads to 2. The
// vector is captured by value, as the caller's copy is gone by then.
void MapPlanet::cycleEyes(std::vector<Sprite*> eyes, Ms delay) {
  timers_[0] = after(delay, [this, eyes] {
    const int count = static_cast<int>(eyes.size());
    int shown = 0;
    while (shown < count - 1 && !eyes[shown]->isVisible) ++shown;
    eyes[shown]->isVisible = false;
    const int step = runtime().random().oneIn(2) ? 1 : count - 1;
    eyes[(shown + step) % count]->isVisible = true;
    cycleEyes(eyes, randomMs(runtime().random(), 500, 1500));
  });
}

void MapPlanet::startAnims() {
  // With parentLvl 1 the transition is kept on the planet, the parent of rotating_, which is why
  // stopAnims cancels it on `this`.
  rotateInfinitely(
      {.obj = rotating_, .dur = kPlanetTurn, .transIndex = rotTransIndex, .parentLvl = 1, .dir = TurnDir::incr});
  Random& random = runtime().random();
  switch (num_) {
    case 1: cheeseMonster_->play(); break;
    case 2:
      timers_[0].resume();
      timers_[1].resume();
      break;
    case 3:
      for (const Goo& goo : gooMonsters_) goo.monster->play();
      timers_[0].resume();
      break;
    case 4:
    case 6: emitter_->start(); break;
    case 5:
      timers_[0].resume();
      for (Sprite* portal : portals_) {
        rotateInfinitely(
            {.obj = portal, .dur = randomMs(random, 1500, 2000), .transIndex = kTurnSlot, .dir = TurnDir::decr});
      }
      // Turns at the same rate and in the same direction as rotating_, so the crate rides along
      // with the ground although it is in another group.
      rotateInfinitely({.obj = dummyGlobeGr_, .dur = kPlanetTurn, .transIndex = kTurnSlot, .dir = TurnDir::incr});
      rotateInfinitely({.obj = crate_, .dur = kCrateTurn, .transIndex = kTurnSlot, .dir = TurnDir::incr});
      break;
    default:
      // On the first start the timer from the constructor is still waiting and is resumed. After
      // stopMonster the slot is empty, so a new round begins.
      if (timers_[0].isPending()) {
        timers_[0].resume();
      } else {
        moveMonster(randomMs(random, kMonsterMinDelay, kMonsterMaxDelay));
      }
      break;
  }
}

void MapPlanet::stopAnims() {
  cancelTrans(this, rotTransIndex);
  switch (num_) {
    case 1: cheeseMonster_->pause(); break;
    case 2:
      timers_[0].pause();
      timers_[1].pause();
      break;
    case 3:
      for (const Goo& goo : gooMonsters_) goo.monster->pause();
      timers_[0].pause();
      break;
    case 4:
    case 6: emitter_->stop(); break;
    case 5: stopCrate(); break;
    default: stopMonster(); break;
  }
}

// Can come in the middle of a teleport. animActive_ is otherwise cleared only by the last callback
// of that chain; left set, it would keep checkCratePos from sending the crate again. Scale, alpha
// and parent are put back for the same reason.
void MapPlanet::stopCrate() {
  timers_[0].pause();
  for (Sprite* portal : portals_) cancelTrans(portal, kTurnSlot);
  cancelTrans(dummyGlobeGr_, kTurnSlot);
  for (const TransIndex slot : {kTurnSlot, kFadeSlot, kScaleSlot}) cancelTrans(crate_, slot);
  animActive_ = false;
  crate_->setScale(kCrateNormalSc);
  crate_->alpha = 1;
  if (crate_->parent() != dummyGlobeGr_) reparentKeepingPlace(*crate_, *dummyGlobeGr_);
}

void MapPlanet::stopMonster() {
  timers_[0].cancel();
  timers_[0] = Timer{};
  cancelTrans(monster_, kMoveTransIndex);
  monster_->setPosition({0, monsterInitY_});
  monster_->isVisible = false;
}

void MapPlanet::checkCratePos() {
  if (num_ != 5 || animActive_) return;
  const Vec2 centre = crate_->localToContent();
  for (int portal = 1; portal <= static_cast<int>(portals_.size()); ++portal) {
    // The crate comes out at the centre of this portal and would otherwise go straight back in. It
    // stays barred until the crate has used another one.
    if (portal == lastPortal_) continue;
    if (portals_[portal - 1]->contentBounds().contains(centre)) return teleportCrate(portal);
  }
}

// Takes 1600 ms: a wait of 400, a shrink and fade of 400, the jump, a fade-in of 400 and a growth
// of 400. animActive_ stays set throughout, so no second trip can begin.
void MapPlanet::teleportCrate(int portal) {
  animActive_ = true;
  scaleObj({.obj = crate_, .sc = kCrateFinSc, .dur = kPortalLeg, .del = kPortalLeg, .transIndex = kScaleSlot});
  gradualAlpha(
      {.obj = crate_, .v1 = 0, .dur = kPortalLeg, .del = kPortalLeg, .transIndex = kFadeSlot, .func = [this, portal] {
         // Portal positions are in the planet's coordinates, so the crate must be its direct child
         // before it takes one. There it also stays at the exit, instead of drifting with the
         // turning group, until it has faded in.
         reparentKeepingPlace(*crate_, *this);
         const int exit = exitPortal(portal, runtime().random());
         crate_->setPosition(portals_[exit - 1]->position());
         lastPortal_ = exit;
         gradualAlpha(
             {.obj = crate_, .v1 = 1, .dur = kPortalLeg, .transIndex = kFadeSlot, .func = [this] {
                reparentKeepingPlace(*crate_, *dummyGlobeGr_);
                scaleObj(
                    {.obj = crate_, .sc = kCrateNormalSc, .dur = kPortalLeg, .transIndex = kScaleSlot, .func = [this] {
                       animActive_ = false;
                     }});
              }});
       }});
}

// Call it only while the monster is hidden, since the group jumps to a random angle at once. The
// wait, the rise of 1500 ms and the fall of 1000 ms follow, and the last callback begins the next
// round. Both moves use one slot, so stopMonster can cancel whichever is running.
void MapPlanet::moveMonster(Ms delay) {
  dummyGlobeGr_->rotation += runtime().random().between(-360, 360);
  timers_[0] = after(delay, [this] {
    monster_->isVisible = true;
    moveXY({.obj = monster_,
            .y = monsterFinY_,
            .dur = 1500ms,
            .ease = Ease::inOutElastic,
            .transIndex = kMoveTransIndex,
            .func = [this] {
              moveXY({.obj = monster_,
                      .y = monsterInitY_,
                      .dur = 1000ms,
                      .ease = Ease::inBack,
                      .transIndex = kMoveTransIndex,
                      .func = [this] {
                        monster_->isVisible = false;
                        moveMonster(randomMs(runtime().random(), kMonsterMinDelay, kMonsterMaxDelay));
                      }});
            }});
  });
}

void MapPlanet::reparentKeepingPlace(Node& node, Group& to) {
  // Position and angle are read before the insert, as both depend on the old parents. A node at
  // 100 degrees in total that goes into a group at 30 gets a rotation of 70. Scale is not
  // converted, so the size holds only between groups of equal scale.
  const Vec2 onScreen = node.localToContent();
  const double turned = totalRotation(node);
  to.insert(node);
  node.setPosition(to.contentToLocal(onScreen));
  node.rotation = turned - totalRotation(to);
}

}  // namespace bw
