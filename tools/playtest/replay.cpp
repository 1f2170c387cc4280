#include "playtest/replay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <random>

#include "content/design.h"
#include "content/level_tables.h"
#include "level/model/avatar.h"
#include "level/model/block_queries.h"
#include "level/model/chapter_group.h"
#include "level/model/level_group.h"
#include "level/play/difficulty_dialog.h"
#include "level/play/game_scene.h"
#include "level/play/reset_button.h"
#include "leveltool/move.h"
#include "monsters/cheese.h"
#include "monsters/cheese_monster.h"
#include "platform/display/shapes.h"
#include "platform/runtime.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"
#include "playtest/menus.h"

namespace bw::playtest {
namespace {

using leveltool::Action;
using leveltool::Move;
using leveltool::PieceKind;

constexpr TouchId kFinger = 1;
constexpr int kTries = 4;           // takes of one piece for one move
constexpr Ms kPullLimit = 15s;      // that a finger holds a piece that does not arrive
constexpr Ms kBiteLimit = 5s;       // for a pull down to eat the cheese underfoot
constexpr Ms kSettleLimit = 6s;     // for the pieces to come to rest
constexpr Ms kViewLimit = 15s;      // for the camera to catch up with a long ride through tubes
constexpr Ms kLeaveLimit = 60s;     // for a level to be left once its moves are made
constexpr Ms kChamberLimit = 180s;  // from the last level to the next scene
constexpr double kRestingSpeed = 0.5;
constexpr double kNearCentre = 30;
constexpr double kOnTheLip = 80;
// An elevator's head is nearly a cell wide: into a shaft one cell wide it rises only from almost straight under it.
constexpr double kSquarelyUnder = 5;

BlockName nameOf(PieceKind kind) {
  switch (kind) {
    case PieceKind::character: return BlockName::character;
    case PieceKind::cheeseMonster: return BlockName::cheeseMonster;
    case PieceKind::crate: return BlockName::crate;
    case PieceKind::cake: return BlockName::cake;
    case PieceKind::lever: return BlockName::lever;
    case PieceKind::elevator: break;
  }
  return BlockName::elevMonster;
}

// A child's hand: its own pace, and never quite the same twice.
class Hand {
 public:
  explicit Hand(std::uint64_t seed) : random_(seed) { pace_ = between(9, 32); }

  double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  // Units a frame for one stroke.
  double speed() { return pace_ * between(0.7, 1.3); }
  // Where on a piece it takes hold, from the piece's middle.
  Vec2 grab() { return {between(-45, 45), between(-35, 35)}; }
  Ms pause(int low, int high) { return Ms(static_cast<int>(between(low, high))); }

 private:
  std::mt19937_64 random_;
  double pace_ = 20;
};

class Player {
 public:
  Player(Driver& driver, const ReplayDef& def, std::ostream& out)
      : driver_(driver), def_(def), out_(out), hand_(def.seed ^ 0x5eedf1a9e7ULL) {}

  // Opens the chapter first when `open`.
  ReplayResult run(bool open);

 private:
  GameScene* scene() { return driver_.game(); }
  CommonLevel& level() { return scene()->world().level(); }
  int activeLevel() { return scene() ? level().activeLevelNum : -1; }
  bool inGame() { return scene() != nullptr && !driver_.runtime().scenes().isChanging(); }

  // Every wait goes through here, so that no reset passes unseen.
  bool waitUntil(const std::function<bool()>& condition, Ms limit) {
    return driver_.waitUntil(
        [&] {
          watch();
          return condition();
        },
        limit);
  }
  void wait(Ms time) {
    const Ms until = driver_.runtime().now() + time;
    (void)waitUntil([&] { return driver_.runtime().clock().hasReached(until); }, time + 1s);
  }
  void watch();

  bool playLevel(int levelNum, const Design& design);
  bool skipAhead(std::vector<Move>& moves, std::size_t failed, int levelNum);
  bool perform(const Move& move, int levelNum);
  // Within `near` of the target column's middle a piece has arrived.
  bool drag(const Move& move, int levelNum, double near = kNearCentre);
  bool biteDown(const Move& move, int levelNum);
  bool lift(const Move& move, int levelNum);
  bool flip(const Move& move, int levelNum);
  bool finishChamber();

  Block* findPiece(const Move& move, int levelNum, Cell near);
  Vec2 toContent(Vec2 chapterPoint) { return level().getChapter().localToContent(chapterPoint); }
  Vec2 cellInContent(Cell cell) { return toContent(level().cellToXY(cell)); }
  bool isAtRest(const Block& block) { return !block.isMoving() && block.velocity().length() < kRestingSpeed; }
  bool allAtRest();
  void settle();
  bool waitForStillView();
  int heightOf(Block& elevator);
  // Holds the finger there, one frame.
  void hold(Vec2 at) {
    driver_.move(kFinger, at);
    watch();
  }
  void letGo() {
    driver_.up(kFinger);
    watch();
  }

  Driver& driver_;
  const ReplayDef& def_;
  std::ostream& out_;
  Hand hand_;
  ReplayResult result_;
  GameScene* watched_ = nullptr;
  GameStatus lastStatus_ = GameStatus::play;
  Ms lastResetTime_{};
};

void Player::watch() {
  GameScene* current = scene();
  if (current != watched_) {
    watched_ = current;
    if (current) lastResetTime_ = current->resetButton().lastResetTime();
    lastStatus_ = current ? level().gameStatus : GameStatus::play;
    return;
  }
  if (!current) return;
  const Ms resetAt = current->resetButton().lastResetTime();
  const GameStatus status = level().gameStatus;
  if (resetAt != lastResetTime_ || (status == GameStatus::waitForReset && lastStatus_ != status)) {
    ++result_.resets;
    out_ << "level " << level().activeLevelNum << ": the level was reset\n";
  }
  // Both notes of one reset fall in one frame.
  lastResetTime_ = resetAt;
  lastStatus_ = status;
}

Block* Player::findPiece(const Move& move, int levelNum, Cell near) {
  if (move.kind == PieceKind::character) return &level().getCharGr();
  Block* nearest = nullptr;
  int distance = std::numeric_limits<int>::max();
  for (Block* block : getAllBlocksWithTargetName(level(), nameOf(move.kind), levelNum)) {
    if (block->isOutOfPlay()) continue;
    const int away = std::abs(block->cell.row - near.row) + std::abs(block->cell.column - near.column);
    if (away < distance) nearest = block, distance = away;
  }
  return nearest;
}

bool Player::allAtRest() {
  if (level().gameStatus != GameStatus::play) return false;
  for (const Block* block : getAllDynamicBlocks(level())) {
    // One on its way through a portal is still to come out.
    if (block->movable && block->inPortal) return false;
    if (!block->movable || block->isOutOfPlay()) continue;
    if (!isAtRest(*block)) return false;
    if (block->is(BlockName::cheeseMonster) && block->as<CheeseMonster>()->isEating()) return false;
  }
  return true;
}

void Player::settle() {
  (void)waitUntil([&] { return !inGame() || allAtRest(); }, kSettleLimit);
}

// The camera glides to a level that is entered; a finger put down meanwhile would land beside its piece.
bool Player::waitForStillView() {
  std::optional<Vec2> last;
  int stillFrames = 0;
  return waitUntil(
      [&] {
        if (!inGame()) return false;
        const Vec2 now = level().getChapter().localToContent();
        stillFrames = last && (now - *last).length() < 0.01 ? stillFrames + 1 : 0;
        last = now;
        return stillFrames >= 10;
      },
      kViewLimit);
}

// The rows from the base up to the head. After the first touch the top segment stays, in the base's own row when
// the head rests on the base.
int Player::heightOf(Block& elevator) {
  return elevator.cell.row - elevator.getTopPart().cell.row + 1;
}

bool Player::drag(const Move& move, int levelNum, double near) {
  Cell expected{move.row, move.column, levelNum};
  const bool isCharacter = move.kind == PieceKind::character;
  const auto isGone = [&](const Block& piece) {
    // Carried on by a tube, or taken by the chamber's UFO.
    return activeLevel() != levelNum || piece.isOutOfPlay() ||
           (isCharacter && (level().getCharGr().inTube || level().gameStatus == GameStatus::endUfoSequence));
  };
  for (int take = 1; take <= kTries; ++take) {
    Block* piece = findPiece(move, levelNum, expected);
    if (!piece) {
      out_ << "level " << levelNum << ": " << toString(move) << ": no such piece\n";
      return false;
    }
    if (take == 1 && !isCharacter && piece->cell.column != move.column) {
      out_ << "level " << levelNum << ": " << toString(move) << ": the piece stands in column " << piece->cell.column
           << "\n";
    }
    const Vec2 grab = hand_.grab();
    Vec2 finger = piece->localToContent() + grab;
    const double speed = hand_.speed();
    driver_.down(kFinger, finger);
    bool arrived = false;
    const Ms until = driver_.runtime().now() + kPullLimit;
    // A piece that rolls as it is dragged need not keep the place where the finger took it; one that stops short
    // is led on a little further.
    double leadOn = 0;
    while (!driver_.runtime().clock().hasReached(until) && inGame() && !isGone(*piece)) {
      const double target = cellInContent({piece->cell.row, move.target, levelNum}).x;
      const double goal = target + grab.x + leadOn;
      finger.x += std::clamp(goal - finger.x, -speed, speed);
      hold(finger);
      const double shortBy = target - piece->localToContent().x;
      const bool isBusy = piece->is(BlockName::cheeseMonster) && piece->as<CheeseMonster>()->isEating();
      if (std::abs(finger.x - goal) < 1 && piece->cell.column == move.target && std::abs(shortBy) < near) {
        arrived = true;
        break;
      }
      if (std::abs(finger.x - goal) < 1 && !isBusy && std::abs(piece->velocity().x) < kRestingSpeed * 20) {
        leadOn = std::clamp(leadOn + std::clamp(shortBy, -2.0, 2.0), -kCellSize / 2, kCellSize / 2);
      }
      // The game took it out of the finger's hold: over a hole, or into a fan's air.
      if (!piece->isFocus()) break;
    }
    if (arrived) wait(hand_.pause(60, 300));
    letGo();
    if (!inGame() || isGone(*piece)) return true;
    // One that drops into a portal on the way to rest has been taken where its move was to lead it.
    bool passedPortal = false;
    (void)waitUntil(
        [&] {
          passedPortal = passedPortal || piece->inPortal;
          return !inGame() || allAtRest();
        },
        kSettleLimit);
    if (!inGame() || isGone(*piece) || passedPortal) return true;
    // A piece on the lip of a hole has reached the column by its middle, but not by its weight. One that came to rest
    // askew, in a pit wider than itself, stands in the way of the next: it is set straight while there are takes left.
    // One that the air holds up stays where the air took it.
    const double offCentre = std::abs(piece->localToContent().x - cellInContent(piece->cell).x);
    const bool isHeldUp = piece->gravityScale() < 0;
    if (piece->cell.column == move.target && (isHeldUp || offCentre < (take < kTries ? near : kOnTheLip))) {
      return true;
    }
    out_ << "level " << levelNum << ": " << toString(move) << ": it came to rest in " << piece->cell.row << ","
         << piece->cell.column << (take < kTries ? ", so the finger takes it again" : "") << "\n";
    expected = piece->cell;
    wait(hand_.pause(200, 600));
  }
  return false;
}

bool Player::biteDown(const Move& move, int levelNum) {
  Block* piece = findPiece(move, levelNum, {move.row, move.column, levelNum});
  if (!piece || !piece->is(BlockName::cheeseMonster)) {
    out_ << "level " << levelNum << ": " << toString(move) << ": no such monster\n";
    return false;
  }
  const Cell under{piece->cell.row + 1, piece->cell.column, levelNum};
  for (int take = 1; take <= kTries && cheeseAt(level(), under); ++take) {
    Vec2 finger = piece->localToContent() + hand_.grab();
    const double depth = hand_.between(60, 110);
    const double speed = hand_.speed() / 2;
    driver_.down(kFinger, finger);
    for (double pulled = 0; pulled < depth && inGame(); pulled += speed) {
      finger.y += speed;
      hold(finger);
    }
    (void)waitUntil([&] { return !inGame() || !cheeseAt(level(), under); }, kBiteLimit);
    letGo();
    settle();
  }
  if (!inGame()) return true;
  if (cheeseAt(level(), under) == nullptr) return true;
  out_ << "level " << levelNum << ": " << toString(move) << ": the cheese under it is still there\n";
  return false;
}

bool Player::lift(const Move& move, int levelNum) {
  const Cell expected{move.row, move.column, levelNum};
  for (int take = 1; take <= kTries; ++take) {
    Block* piece = findPiece(move, levelNum, expected);
    if (!piece) {
      out_ << "level " << levelNum << ": " << toString(move) << ": no such monster\n";
      return false;
    }
    const int height = heightOf(*piece);
    if (height == move.target) return true;
    // A base knocked askew in a pit wider than itself would lift its head against what stands beside the pit. A head
    // that stopped short may have met the lip of a narrow shaft, so it is set straight under it.
    const double near = take == 1 ? kNearCentre : kSquarelyUnder;
    if (std::abs(piece->localToContent().x - cellInContent(piece->cell).x) > near) {
      const Move straighten{.kind = PieceKind::elevator,
                            .row = piece->cell.row,
                            .column = piece->cell.column,
                            .target = piece->cell.column};
      if (!drag(straighten, levelNum, near) || !inGame()) return false;
      wait(hand_.pause(150, 700));
    }
    // The hand pulls until the head stands level with its row, wherever a take that stopped short left it.
    Vec2 finger = piece->localToContent() + hand_.grab();
    const Cell headRow{piece->cell.row - move.target + 1, piece->cell.column, levelNum};
    const double goal = finger.y + cellInContent(headRow).y - piece->getTopPart().localToContent().y;
    const double speed = hand_.speed();
    driver_.down(kFinger, finger);
    (void)waitUntil(
        [&] {
          finger.y += std::clamp(goal - finger.y, -speed, speed);
          driver_.move(kFinger, finger);
          return !inGame() || (std::abs(goal - finger.y) < 1 && heightOf(*piece) == move.target);
        },
        kPullLimit);
    wait(hand_.pause(300, 700));
    letGo();
    settle();
    if (!inGame()) return true;
    if (heightOf(*piece) == move.target) return true;
    out_ << "level " << levelNum << ": " << toString(move) << ": it stands " << heightOf(*piece) << " high\n";
  }
  return false;
}

// A lever that is tapped again too soon does not answer, so the finger looks whether the fans and fields did switch.
// Then it waits for the fans to come up to strength, or to wind down, before what they move can come to rest.
bool Player::flip(const Move& move, int levelNum) {
  const auto switches = [&] {
    std::vector<bool> states;
    const LevelGroup& group = level().levelGr(levelNum);
    for (const Ref<FanBlock>& fan : group.antigravityBlocks) states.push_back(fan->isOn);
    for (const Ref<PlasmaBlock>& field : group.laserBlocks) states.push_back(field->isOn);
    return states;
  };
  std::vector<double> ratios;
  int stillFrames = 0;
  const auto fansAreSteady = [&] {
    std::vector<double> now;
    bool spinning = false;
    for (const Ref<FanBlock>& fan : level().levelGr(levelNum).antigravityBlocks) {
      now.push_back(fan->curGravityRatio);
      spinning = spinning || fan->isOn != fan->isWorking();
    }
    stillFrames = now == ratios && !spinning ? stillFrames + 1 : 0;
    ratios = std::move(now);
    return stillFrames >= 10;
  };
  const Cell place{move.row, move.column, levelNum};
  for (int take = 1; take <= kTries; ++take) {
    Block* lever = findPiece(move, levelNum, place);
    if (!lever || !lever->cell.samePlace(place)) {
      out_ << "level " << levelNum << ": " << toString(move) << ": there is no lever\n";
      return false;
    }
    const std::vector<bool> before = switches();
    driver_.tap(lever->localToContent() + hand_.grab() * 0.5);
    watch();
    if (!inGame()) return true;
    if (switches() != before) {
      (void)waitUntil([&] { return !inGame() || fansAreSteady(); }, kSettleLimit);
      settle();
      return true;
    }
    out_ << "level " << levelNum << ": " << toString(move) << ": it did not switch"
         << (take < kTries ? ", so the finger taps it again" : "") << "\n";
    wait(hand_.pause(300, 600));
  }
  return false;
}

bool Player::perform(const Move& move, int levelNum) {
  if (!waitForStillView()) return false;
  settle();
  wait(hand_.pause(150, 700));
  switch (move.action) {
    case Action::drag: return drag(move, levelNum);
    case Action::biteDown: return biteDown(move, levelNum);
    case Action::lift: return lift(move, levelNum);
    case Action::flip: return flip(move, levelNum);
  }
  return false;
}

// A piece that ran on past where its move was to leave it may have come to rest where a later move of it begins,
// or already where a later drag of it was to take it, having dropped down there. Its moves in between (and that drag)
// are then done, and the others' are still to be made.
bool Player::skipAhead(std::vector<Move>& moves, std::size_t failed, int levelNum) {
  const Move& move = moves[failed];
  for (std::size_t later = failed + 1; later < moves.size(); ++later) {
    const Move& then = moves[later];
    if (then.kind != move.kind) continue;
    const Cell start{then.row, then.column, levelNum};
    const Block* piece = findPiece(then, levelNum, start);
    if (!piece) continue;
    const bool atItsStart = piece->cell.samePlace(start);
    const bool atItsEnd = then.action == Action::drag && piece->cell.levelNum == levelNum &&
                          piece->cell.column == then.target && piece->cell.row >= then.row;
    if (!atItsStart && !atItsEnd) continue;
    out_ << "level " << levelNum << ": " << toString(move) << ": the finger goes on "
         << (atItsStart ? "from " : "after ") << toString(then) << "\n";
    const auto isSkipped = [&](const Move& each) { return each.kind == move.kind; };
    const std::size_t end = atItsStart ? later : later + 1;
    moves.erase(std::remove_if(moves.begin() + static_cast<std::ptrdiff_t>(failed) + 1,
                               moves.begin() + static_cast<std::ptrdiff_t>(end), isSkipped),
                moves.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
  }
  return false;
}

bool Player::playLevel(int levelNum, const Design& design) {
  const Ms began = driver_.runtime().now();
  const LevelProperties& properties = design.level(levelNum).properties;
  const bool isRunner = properties.isRunner;
  std::vector<Move> moves = leveltool::parseMoves(design.level(levelNum).moves);
  // A puzzle's moves begin where its reset puts the character, but the push that rolls it in may carry it on.
  if (!isRunner && waitForStillView()) {
    settle();
    const Avatar& character = level().getCharGr();
    const Cell at = character.cell;
    const Cell start = properties.charInitCell;
    // One that stops in its start cell but leans well into the next stands in the way of what comes down there.
    const bool isAside = std::abs(level().distFromCellCenter(character).x) > kNearCentre;
    if (at.levelNum == levelNum && at.row == start.row && (at.column != start.column || isAside)) {
      moves.insert(moves.begin(), Move{.row = at.row, .column = at.column, .target = start.column});
    }
  }
  for (std::size_t next = 0; next < moves.size() && activeLevel() == levelNum; ++next) {
    if (!perform(moves[next], levelNum) && !skipAhead(moves, next, levelNum)) return false;
  }
  const bool isLast = levelNum == design.numLevels();
  if (isLast) return finishChamber();
  if (!waitUntil([&] { return !inGame() || activeLevel() > levelNum; }, kLeaveLimit) || !inGame()) {
    out_ << "level " << levelNum << ": it is not left\n";
    return false;
  }
  if (!isRunner) ++result_.solved;
  out_ << "level " << levelNum << (isRunner ? "" : " solved") << " in "
       << std::lround((driver_.runtime().now() - began) / 100ms) / 10.0 << " s\n";
  return true;
}

// The chamber of the last chapter may offer hard mode: yes on the left, no on the right.
bool Player::finishChamber() {
  const bool yes = def_.acceptsHardMode;
  const auto answerButton = [&]() -> Node* {
    Node* best = nullptr;
    std::function<void(Node&, bool)> visit = [&](Node& node, bool inDialog) {
      inDialog = inDialog || dynamic_cast<DifficultyDialog*>(&node) != nullptr;
      if (inDialog && dynamic_cast<Circle*>(&node) &&
          (!best || (node.localToContent().x < best->localToContent().x) == yes)) {
        best = &node;
      }
      if (Group* group = node.asGroup()) {
        for (int index = 0; index < group->numChildren(); ++index) visit(group->child(index), inDialog);
      }
    };
    visit(driver_.runtime().stage(), false);
    return best;
  };
  bool answered = false;
  const bool left = waitUntil(
      [&] {
        const Scenes& scenes = driver_.runtime().scenes();
        if (scene() == nullptr && !scenes.isChanging()) return true;
        if (!answered && scene()) {
          if (Node* button = answerButton()) {
            wait(hand_.pause(800, 1500));
            driver_.tap(button->localToContent());
            out_ << "the finger " << (yes ? "accepts" : "declines") << " hard mode\n";
            answered = true;
          }
        }
        return false;
      },
      kChamberLimit);
  if (!left) {
    out_ << "level " << level().activeLevelNum << ": the chamber does not end\n";
    return false;
  }
  out_ << "the game went on to the " << driver_.runtime().scenes().currentName() << " scene\n";
  return true;
}

ReplayResult Player::run(bool open) {
  const Design design(designText(def_.chapter, def_.mode));
  int levelNum = 1;
  int lastLevel = design.numLevels();
  for (int each = 1; each <= design.numLevels(); ++each) result_.puzzles += !design.level(each).properties.isRunner;
  if (def_.puzzle > 0) {
    int count = 0;
    for (levelNum = 1; levelNum <= design.numLevels(); ++levelNum) {
      if (!design.level(levelNum).properties.isRunner && ++count == def_.puzzle) break;
    }
    if (levelNum > design.numLevels()) throw DesignError(concat("the chapter has no puzzle ", def_.puzzle));
    result_.puzzles = 1;
    lastLevel = levelNum;
  }
  if ((open && !openFromMap(driver_, def_.mode, {def_.chapter, std::max(def_.puzzle, 1)})) ||
      !waitUntil([&] { return inGame() && level().gameStatus == GameStatus::play; }, kLeaveLimit)) {
    out_ << "the chapter does not open\n";
  } else if (activeLevel() > levelNum) {
    out_ << "the chapter opens at level " << activeLevel() << ", not " << levelNum << "\n";
  } else {
    // The first puzzle is opened by way of the chapter's opening.
    levelNum = activeLevel();
    for (; levelNum <= lastLevel && playLevel(levelNum, design); ++levelNum) {
    }
    result_.finished = levelNum > lastLevel;
  }
  out_ << "played for " << std::lround(driver_.runtime().now() / 1s) << " s of game time\n";
  for (const std::string& error : driver_.runtime().log().errors()) out_ << error << "\n";
  result_.errors = static_cast<int>(driver_.runtime().log().errors().size());
  return result_;
}

}  // namespace

std::string ReplayResult::summary() const {
  return concat("solved ", solved, "/", puzzles, " resets ", resets, " errors ", errors);
}

ReplayResult replay(Driver& driver, const ReplayDef& def, std::ostream& out) {
  return Player(driver, def, out).run(true);
}

ReplayResult playOpenChapter(Driver& driver, const ReplayDef& def, std::ostream& out) {
  return Player(driver, def, out).run(false);
}

}  // namespace bw::playtest
