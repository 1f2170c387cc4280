#pragma once

#include <vector>

#include "monsters/cheese_monster_face.h"

namespace bw::cheese_monster {

// What a cheese monster does when it is left alone: every few seconds it licks a neighbour or smiles to itself.
class Idling {
 public:
  Idling(Block& monster, FaceSprite& face) : monster_(monster), face_(face) {}

  void startIdleTimer();
  void updateNearObjects();
  void reset();

 private:
  void step();
  Block* chooseObjToLick();
  void lick(Block& object);
  void maybeSmile();

  Block& monster_;
  FaceSprite& face_;
  std::vector<Ref<Block>> nearObjects_;
  TimerSlot timer_;
};

// The way a monster has to look to see `other`.
inline Facing facingTowards(const Node& monster, const Node& other) {
  return other.x > monster.x ? Facing::right : Facing::left;
}

}  // namespace bw::cheese_monster
