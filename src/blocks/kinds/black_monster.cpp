/*
 * Runs a giant head that waits sunk, rises when the character is near, and ducks for a while when
 * tapped. Everything passes through rise() and sink(), which keep isUp_, the head's height and the
 * chomping in step. The head's timer first polls for the character and later holds the return
 * after a tap. The jaw and the iris run on timers of their own that renew themselves.
 */
#include "blocks/kinds/black_monster.h"

#include "blocks/blocks.h"
#include "blocks/kinds/character_reach.h"
#include "foundation/common/lists.h"
#include "foundation/common/tweens.h"
#include "platform/core/random.h"
#include "platform/display/sprite.h"

namespace bw {
namespace {

constexpr double kHeadScale = 1.4;
constexpr double kSunkY = 500;
constexpr double kReach = 900;
constexpr int kIrisPictures = 5;
constexpr int kJawPictures = 7;
constexpr int kJawHoldFrames = 50;
constexpr Ms kSurgeTime = 1800ms;
constexpr Ms kFirstChompDelay = 300ms;
constexpr Ms kReturnDelay = 4000ms;

std::vector<Sequence> irisSequences(const ImageSheet& sheet) {
  return {{.name = "look", .frames = sheet.numberedFrames("monster_iris", 1, kIrisPictures)}};
}

std::vector<Sequence> jawSequences(const ImageSheet& sheet) {
  std::vector<int> chomp = sheet.numberedFrames("monster_jaw", 1, kJawPictures);
  tableStay(chomp, kJawHoldFrames);
  return {{.name = "simple", .frames = sheet.numberedFrames("monster_jaw", 1, 1), .loopCount = 1},
          {.name = "animate", .frames = chomp, .loopCount = 1, .loopDirection = LoopDirection::bounce}};
}

const SheetPtr& sheetOf(const BlockArgs& args) {
  return args.blocks.sheets().blackMonster;
}

}  // namespace

BlackMonster::BlackMonster(Attach at, const BlockArgs& args)
    : Block(at, args),
      sounds_(args.blocks.sounds()),
      head_(add<Group>()),
      top_(head_.add<Sprite>(sheetOf(args), "monster_toP")),
      iris_(head_.add<Sprite>(sheetOf(args), irisSequences(*sheetOf(args)))),
      jaw_(head_.add<Sprite>(sheetOf(args), jawSequences(*sheetOf(args)))) {
  myName = BlockName::blackMonster;
  head_.setScale(kHeadScale);
  head_.y = kSunkY;
  jaw_.y = 80;
  // With the jaw at 80 this gives -205, and the iris below lands at -375, all in head units before
  // the scale of 1.4.
  top_.y = jaw_.y - 285;
  iris_.setPosition({-20, top_.y - 170});
}

void BlackMonster::initBlockInMatrix() {
  glanceAbout();
  // Polling ends with the first sighting, because rise() reaches moveHead(), which cancels this
  // timer.
  head_.myTimer = every(30ms, [this] {
    if (isCharacterWithin(*this, kReach)) rise();
  });
  head_.tap.listen([this](const TapEvent&) { return onTap(); });
}

void BlackMonster::goneOnPreviousMatrix() {
  // No return is scheduled here, unlike after a tap, so the head stays down.
  if (isUp_) sink();
}

bool BlackMonster::onTap() {
  if (isUp_) {
    sink();
    // Must follow sink(), whose moveHead() would cancel a return set earlier.
    head_.myTimer = after(kReturnDelay, [this] { rise(); });
  } else {
    rise();
  }
  return false;
}

void BlackMonster::rise() {
  isUp_ = true;
  moveHead(0);
  chompAfter(kFirstChompDelay);
}

void BlackMonster::sink() {
  isUp_ = false;
  moveHead(kSunkY);
  jaw_.myTimer.cancel();
  jaw_.setSequence("simple");
}

void BlackMonster::moveHead(double toY) {
  head_.myTimer.cancel();
  moveXY({.obj = head_, .y = toY, .dur = kSurgeTime, .ease = Ease::outElastic, .transIndex = kMoveTransIndex});
}

// Each chomp books the next one 4 to 7 seconds ahead, so cancelling the jaw's timer in sink() ends
// the whole chain. The jaw still moves when another level is active, but silently.
void BlackMonster::chompAfter(Ms delay) {
  jaw_.myTimer = after(delay, [this] {
    jaw_.play("animate");
    if (level().activeLevelNum == levelNum()) sounds_.playBlocksSound(SoundSet::blackMonster);
    chompAfter(Ms(level().random().between(4000, 7000)));
  });
}

// Neither rise() nor sink() touches this timer, so the iris keeps changing while the head is down.
void BlackMonster::glanceAbout() {
  iris_.myTimer = after(Ms(level().random().between(100, 2000)), [this] {
    iris_.setFrame(level().random().between(1, kIrisPictures));
    glanceAbout();
  });
}

}  // namespace bw
