/*
 * Builds the scenery of a cell from its level entry. The kind handed out at the end leads to one
 * builder, which picks a class by the entry's `sid` and then writes name, type, depth, scale,
 * rotation, alpha and offset over whatever was built. `SolidOrnament` stands apart from that path
 * and reads the entry by itself in its constructor.
 */
#include "blocks/kinds/ornament.h"

#include "blocks/blocks.h"
#include "blocks/kinds/big_foot.h"
#include "blocks/kinds/black_monster.h"
#include "blocks/kinds/drop.h"
#include "blocks/kinds/eye.h"
#include "blocks/kinds/fog.h"
#include "foundation/common/bodies.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"

namespace bw {
namespace {

// Holes and eyes are set into the ground: in front of it, and behind whatever grows or drips there.
constexpr int kInlayDepth = 5;

// Without its sheet a set piece is an empty block.
template <class Piece>
Block& addSetPiece(Group& parent, const BlockArgs& args, const SheetPtr& sheet, std::string_view what) {
  if (sheet) return parent.add<Piece>(args);
  parent.runtime().log().debug("WARNING: The chapter is not set to have ", what);
  return parent.add<Block>(args);
}

// Only the drop, the fog and the black monster depend on a sheet of the chapter. A `sid` that
// matches none of the names, an empty one included, ends as an `Ornament`.
Block& addBySid(Group& parent, const BlockArgs& args) {
  const std::string& sid = args.entry.sid;
  const ChapterSheets& sheets = args.blocks.sheets();
  if (sid == "eye") return parent.add<Eye>(args);
  if (sid == "animated_drop") return addSetPiece<Drop>(parent, args, sheets.drops, "drops");
  if (sid == "fog") return addSetPiece<Fog>(parent, args, sheets.fog, "a fog");
  if (sid == "blackMonster") return addSetPiece<BlackMonster>(parent, args, sheets.blackMonster, "a black monster");
  if (sid == "bigFoot") return parent.add<BigFoot>(args);
  return parent.add<Ornament>(args);
}

Block& addPassThroughOrnament(Group& parent, const BlockArgs& args) {
  const ElementEntry& entry = args.entry;
  Block& ornament = addBySid(parent, args);
  // A hole overrides a set piece's own name; an entry's name only takes the place of the kind's.
  if (entry.isHole) {
    ornament.myName = BlockName::hole;
  } else if (entry.forceName && ornament.is(BlockName::ornamentPassThrough)) {
    ornament.myName = *entry.forceName;
  }
  ornament.myType = BlockType::ornamentPassThrough;
  // This test reads the name, so it has to follow the naming above. Holes and eyes ignore the
  // entry's own depth and get 5.
  ornament.sortDepth = entry.isHole || ornament.is(BlockName::eye) ? kInlayDepth : entry.sortDepth;
  ornament.xScale = entry.xScale();
  ornament.yScale = entry.yScale();
  ornament.rotation = entry.rot;
  ornament.alpha = ornament.defAlpha = entry.alpha;
  ornament.offsetInCell = {entry.offX, entry.offY};
  return ornament;
}

}  // namespace

Ornament::Ornament(Attach at, const BlockArgs& args) : Block(at, args) {
  const ElementEntry& entry = args.entry;
  // An entry without a `sid` gets the picture "block_back1".
  Sprite& picture = args.blocks.sheets().createObjFromChapterSprite(
      *this, entry.sid.empty() ? "block_back1" : entry.sid,
      {.spriteFile = entry.spriteFile, .scaleForOverlap = entry.overlap});
  picture.setAnchor(entry.anchorX, entry.anchorY);
  if (entry.color) picture.fill = *entry.color;
}

SolidOrnament::SolidOrnament(Attach at, const BlockArgs& args) : Block(at, args) {
  const ElementEntry& entry = args.entry;
  myType = BlockType::stillBlock;
  Sprite& picture = args.blocks.sheets().createObjFromChapterSprite(*this, entry.sid);
  // Offset, rotation and scale go to the picture alone. The block that carries the body below
  // keeps its own position and stays unturned and unscaled.
  picture.setPosition({entry.offX, entry.offY});
  picture.rotation = entry.rot;
  picture.xScale = entry.xScale();
  picture.yScale = entry.yScale();
  addPhBody({.obj = *this, .isStatic = true, .filter = kFilterWithAll, .friction = 0.1});
}

BlockKind passThroughOrnamentKind() {
  return {BlockName::ornamentPassThrough, [] { return addPassThroughOrnament; }};
}

}  // namespace bw
