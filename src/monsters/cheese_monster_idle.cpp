/*
 * Keeps a monster that is left alone busy: a timer that re-arms itself runs step() every four to
 * eight seconds, and a run may play a lick at a nearby block or a small smile. The blocks to
 * choose from are collected beforehand by updateNearObjects() and filtered again at the moment of
 * choosing, since they may have left or moved in between. reset() drops both the list and the
 * timer, so licking resumes only after startIdleTimer() and updateNearObjects() have both been
 * called again.
 */
#include "monsters/cheese_monster_idle.h"

#include <array>
#include <cmath>

#include "foundation/common/lists.h"
#include "level/model/cell_tests.h"
#include "level/model/common_level.h"

namespace bw::cheese_monster {
namespace {

constexpr std::array kLickable{BlockName::cheese,           BlockName::cake,          BlockName::crate,
                               BlockName::character,        BlockName::cheeseMonster, BlockName::elevMonster,
                               BlockName::elevMonsterSimple};
constexpr double kTongueReach = 280;

}  // namespace

void Idling::startIdleTimer() {
  timer_ = monster_.after(Ms(monster_.level().random().between(4000, 8000)), [this] {
    step();
    startIdleTimer();
  });
}

void Idling::reset() {
  nearObjects_.clear();
  timer_.cancel();
}

void Idling::updateNearObjects() {
  nearObjects_.clear();
  const CommonLevel& level = monster_.level();
  const Cell own = monster_.cell;
  std::vector<Cell> cells{own};
  // Columns count from 1, so a monster at either edge of the level looks at two cells instead of
  // three.
  if (own.column > 1) cells.push_back(own.beside(Side::left));
  if (own.column < level.getLevel(own.levelNum).numColumns) cells.push_back(own.beside(Side::right));

  for (const Cell cell : cells) {
    for (Block* block : getBlockTypeAt(level, cell).blocks) {
      // The name is tested on the part that lies in the cell, but its base is what gets stored,
      // and only once even if several of its parts are found.
      Block* object = &block->getBase();
      if (object == &monster_ || !existsInTable(kLickable, block->myName)) continue;
      if (!existsInTable(nearObjects_, object)) nearObjects_.emplace_back(object);
    }
  }
}

void Idling::step() {
  const CommonLevel& level = monster_.level();
  if (monster_.isMoving() || face_.isEating() || face_.isUpset() || monster_.levelNum() != level.activeLevelNum) return;

  Block* object = level.random().oneIn(4) ? nullptr : chooseObjToLick();
  if (object) {
    lick(*object);
  } else if (face_.showing() == Face::simple) {
    maybeSmile();
  }
}

Block* Idling::chooseObjToLick() {
  std::erase_if(nearObjects_, [](const Ref<Block>& object) { return !object || object->isOutOfPlay(); });
  BlockList candidates;
  for (const Ref<Block>& object : nearObjects_) {
    if (std::abs(object->x - monster_.x) < kTongueReach) candidates.push_back(object.get());
  }
  return randChoose(monster_.level().random(), candidates);
}

void Idling::lick(Block& object) {
  const Facing side = facingTowards(monster_, object);
  const FaceStep lick{.id = bySide(side, Face::lickLeft, Face::lickRight), .objToLick = object};
  // A monster already looking that way only licks. Otherwise it turns, licks, turns back to the
  // front and smiles, with the tongue out if it licked cheese.
  if (face_.dir() == side) return face_.playFaceSequence(lick);

  face_.playFaceChain({{face_.turnTowards(side)},
                       lick,
                       {bySide(side, Face::turnLeftToFront, Face::turnRightToFront)},
                       {.id = object.is(BlockName::cheese) ? Face::smileTongue : Face::smile, .stay = 500ms}});
}

void Idling::maybeSmile() {
  Random& random = monster_.level().random();
  const int roll = random.between(1, 4);
  // Rolls 3 and 4 leave the face alone, so about half the calls show nothing; 1 and 2 pick between
  // the two smiles.
  if (roll > 2) return;
  face_.playFaceSequence({.id = roll == 1 ? Face::smileSmall : Face::simpleWithLittleSmile, .mute = !random.oneIn(3)});
}

}  // namespace bw::cheese_monster
