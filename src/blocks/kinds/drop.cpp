/*
 * Plays a drip with its sound over and over at random intervals. initBlockInMatrix() first settles
 * the position, under a hole if the entry asks for it, and then starts drip(), which keeps itself
 * going by a timer.
 */
#include "blocks/kinds/drop.h"

#include "blocks/blocks.h"
#include "level/model/common_level.h"
#include "level/model/level_group.h"
#include "platform/core/concat.h"
#include "platform/core/random.h"
#include "platform/display/sprite.h"

namespace bw {
namespace {

constexpr double kBelowHole = 127;

std::vector<Sequence> dripSequence(const ImageSheet& sheet, const ElementEntry& entry) {
  // For number 3 the joined form gives "drop3" and the other one "drop_3_".
  const std::string base =
      entry.format == DropFormat::joined ? concat("drop", entry.num) : concat("drop_", entry.num, "_");
  return {{.name = "animate", .frames = sheet.numberedFrames(base, 1, entry.numFrames), .loopCount = 1}};
}

}  // namespace

Drop::Drop(Attach at, const BlockArgs& args)
    : Block(at, args),
      sounds_(args.blocks.sounds()),
      picture_(add<Sprite>(args.blocks.sheets().drops, dripSequence(*args.blocks.sheets().drops, args.entry))),
      takePosFromHole_(args.entry.takePosFromHole) {
  myName = BlockName::drop;
}

void Drop::initBlockInMatrix() {
  if (takePosFromHole_) hangFromHole();
  drip();
}

// With no hole in the same cell the drop stays where it was placed.
void Drop::hangFromHole() {
  for (const Block* block : level().levelGr(levelNum()).getLevelObjects({BlockName::hole})) {
    if (block->is(BlockName::hole) && block->cell.samePlace(cell)) {
      setPosition({block->x, block->y + kBelowHole});
      return;
    }
  }
}

void Drop::drip() {
  picture_.play("animate");
  // Out of view only the sound is left out; the animation and the timer carry on.
  if (!level().isOffScreen(level().contentBounds(*this))) sounds_.playBlocksSound(SoundSet::gooDrop);
  myTimer = after(Ms(level().random().between(2000, 5000)), [this] { drip(); });
}

}  // namespace bw
