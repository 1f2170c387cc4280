/*
 * Shows a monster's goo as a sprite with two splash sequences that run once and a calm one, and
 * sets a bubble emitter below it. Call start() before a splash is wanted: the listener attached
 * there is what brings the goo back to calm when a splash ends.
 */
#include "monsters/goo_pool.h"

#include "foundation/common/folders.h"
#include "level/model/cell.h"
#include "platform/display/emitter.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"

namespace bw {
namespace {

Sprite& addGoo(Group& pool) {
  const SheetPtr sheet = pool.runtime().pictures().sheet("blocks.gooMonster.goo");
  return pool.add<Sprite>(sheet,
                          std::vector<Sequence>{
                              {.name = "splash", .frames = sheet->numberedFrames("goo", 1, 66), .loopCount = 1},
                              {.name = "calm", .frames = sheet->numberedFrames("goo_idle", 103, 126)},
                              {.name = "splash_small", .frames = sheet->numberedFrames("goo", 67, 102), .loopCount = 1},
                          });
}

}  // namespace

// It reaches above its cell, to give the splashes room.
GooPool::GooPool(Attach at) : Container(at, {kCellSize - 2.8, kCellSize + 70}), goo_(addGoo(*this)) {
  // Moving up by 34, about half the 70 of extra height, leaves nearly all of that height above the
  // cell.
  setPosition({0.2, -34});
  goo_.y = 16;
  goo_.yScale = 1.15;
  // Below the lower edge, so that no bubble is seen to appear.
  add<Emitter>(kBlocksDir + "gooMonster/goo_bubbles.json").y = goo_.y + 150;
}

void GooPool::start() {
  goo_.spriteListener.listen([this](const SpriteEvent& event) {
    if (event.phase == SpritePhase::ended) goo_.play("calm");
  });
  goo_.play("calm");
}

void GooPool::splash() {
  goo_.play("splash");
}

void GooPool::splashSmall() {
  goo_.play("splash_small");
}

}  // namespace bw
