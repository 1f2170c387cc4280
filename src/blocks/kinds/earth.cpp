/*
 * Builds a piece of immovable ground entirely in its constructor. The entry's sid selects the
 * form: an unseen body set lower in its cell, a spacecraft with a hull of its own, or by default a
 * picture on a standard cell body.
 */
#include "blocks/kinds/earth.h"

#include "blocks/blocks.h"
#include "blocks/cell_body.h"
#include "platform/display/sprite.h"

namespace bw {
namespace {

constexpr double kEmptyBodyDepth = 15;

BodyData hullBody(const ElementEntry& entry) {
  const Polygon hull{{404, -188.5}, {407, 175.5},   {308, 282.5},   {-353, 291.5},
                     {-462, 180},   {-463, -190.5}, {-211, -441.5}, {152, -441.5}};
  // The base repeats two corners of the hull, (-353, 291.5) and (308, 282.5), so the two shapes
  // meet along that edge without a gap.
  const Polygon base{{-474, 433.5}, {-353, 291.5}, {308, 282.5}, {431, 433.5}};
  // The offset is worked into the corners because the block itself stays on its cell. With offX at
  // 40, the corner at 404 moves to 454.
  const Vec2 origin{entry.offX + 10, entry.offY};

  BodyData body{.shapes = {{hull}, {base}}};
  for (BodyShape& part : body.shapes) {
    for (Vec2& corner : part.shape) corner = corner + origin;
  }
  return body;
}

}  // namespace

Earth::Earth(Attach at, const BlockArgs& args) : Block(at, args) {
  const ElementEntry& entry = args.entry;
  myType = BlockType::stillBlock;
  surfaceType = entry.surfaceType;
  if (entry.sid == "emptyBody") {
    myName = BlockName::emptyBody;
    // Must be set before the cell body is made below, which reads this offset.
    offsetInCell.y = kEmptyBodyDepth;
    noSoundOnHit = true;
  } else {
    addPicture(args);
  }

  BodyParams params{.obj = *this, .isStatic = true, .filter = kFilterWithAll};
  if (entry.sid == "spacecraft") {
    params.bodyData = hullBody(entry);
  } else {
    params.bodyData = twoShapeCellBody(offsetInCell.y);
    // The entry's scales are handed over for the cell body only; the hull's corners are used at
    // the size given.
    params.xScale = entry.xScale();
    params.yScale = entry.yScale();
  }
  addPhBody(params);
}

// The turn and the offset are the picture's alone: the body stays square on its cell.
void Earth::addPicture(const BlockArgs& args) {
  const ElementEntry& entry = args.entry;
  Sprite& picture = args.blocks.sheets().createObjFromChapterSprite(
      *this, entry.sid.empty() ? "block_yellow" : entry.sid,
      {.spriteFile = entry.spriteFile, .scaleForOverlap = !entry.skipOverlap});
  // Multiplied, not assigned, so that any scale the picture was created with is kept.
  picture.xScale *= entry.xScale();
  picture.yScale *= entry.yScale();
  picture.rotation = entry.rot;
  picture.setPosition({entry.offX, entry.offY});
  if (entry.color) picture.fill = *entry.color;
}

}  // namespace bw
