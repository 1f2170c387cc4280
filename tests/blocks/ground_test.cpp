/*
 * Puts ground blocks into a cell and checks the shapes of their physics bodies against the cell's
 * centre. extentsOf reduces each polygon of a body to its bounds and friction, using spanOf for
 * each axis, so that a whole body can be compared with a short list of numbers. The pictures are
 * checked apart from the bodies, as the two follow different rules.
 */
#include <algorithm>
#include <utility>

#include "blocks/framework_fixture.h"
#include "platform/physics/body.h"

namespace bw::test {
namespace {

using Ground = FrameworkTest;

// One shape of a body, measured from the centre of the block's cell.
struct Extent {
  // y grows downwards, so yMin is the top edge.
  double xMin, xMax, yMin, yMax, friction;

  // Compares the friction as well as the edges, and exactly, with no tolerance.
  bool operator==(const Extent&) const = default;
};

// The least and the greatest of one coordinate over the corners.
std::pair<double, double> spanOf(const Polygon& corners, double Vec2::*axis) {
  // Needs at least one corner: for an empty polygon both iterators would be the end, which must
  // not be read.
  const auto [low, high] = std::minmax_element(corners.begin(), corners.end(),
                                               [axis](const Vec2& a, const Vec2& b) { return a.*axis < b.*axis; });
  return {(*low).*axis, (*high).*axis};
}

std::vector<Extent> extentsOf(const Block& block, Vec2 cellCentre) {
  std::vector<Extent> extents;
  for (const ShapeDef& shape : block.body()->definition().shapes) {
    // Throws if the outline is not a polygon, so a body of another shape fails the test.
    const Polygon& corners = std::get<Polygon>(shape.outline);
    const auto [left, right] = spanOf(corners, &Vec2::x);
    const auto [top, bottom] = spanOf(corners, &Vec2::y);
    // The corners are relative to the block, so its distance from the cell's centre is added to
    // them.
    const Vec2 at = block.position() - cellCentre;
    extents.push_back({left + at.x, right + at.x, top + at.y, bottom + at.y, shape.friction});
  }
  return extents;
}

// The picture turns, moves and mirrors; the body keeps to its cell, mirrored with the picture only.
TEST_F(Ground, TheBodyKeepsToItsCellWhateverThePictureDoes) {
  struct Case {
    const char* what;
    ElementEntry entry;
    std::vector<Extent> body;
  };
  // Plain ground is a strip 22 high with friction 0.3 on top of a smoother rest. Mirrored, each y
  // changes sign: the strip from -108 to -86 becomes 86 to 108, while the quarter turn and the
  // offset leave no trace in the body. The empty body has its top 15 lower.
  const std::vector<Case> cases{
      {"plain", {.bl = BlockName::earth, .sid = "block_1"}, {{-108, 108, -108, -86, 0.3}, {-108, 108, -86, 106, 0.1}}},
      {"turned and mirrored",
       {.bl = BlockName::earth, .sid = "block_1", .offX = 30, .offY = -20, .rot = 90, .ySc = -1},
       {{-108, 108, 86, 108, 0.3}, {-108, 108, -106, 86, 0.1}}},
      {"empty body",
       {.bl = BlockName::earth, .sid = "emptyBody"},
       {{-108, 108, -93, -71, 0.3}, {-108, 108, -71, 106, 0.1}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Every case uses the same cell, so the block before it has to go first.
    clearLevel();
    const Block& ground = put(each.entry, 4, 5);
    EXPECT_EQ(extentsOf(ground, level.cellToXY({4, 5, 1})), each.body);
    EXPECT_EQ(ground.body()->type(), BodyType::staticBody);
    // The empty body has no picture to look at.
    if (ground.numChildren() == 0) continue;
    const Node& picture = ground.child(0);
    EXPECT_EQ(picture.position(), (Vec2{each.entry.offX, each.entry.offY}));
    EXPECT_EQ(picture.rotation, each.entry.rot);
    EXPECT_DOUBLE_EQ(picture.yScale, 1.015 * each.entry.yScale());
  }
}

TEST_F(Ground, AnEmptyBodyIsSilentAndTheSpacecraftKeepsItsOwnScaleAndHull) {
  const Block& empty = put({.bl = BlockName::earth, .sid = "emptyBody"}, 4, 5);
  // Asked for as earth, it takes another name because of its sid; the spacecraft below stays
  // earth.
  EXPECT_TRUE(empty.is(BlockName::emptyBody) && empty.noSoundOnHit);
  EXPECT_EQ(empty.numChildren(), 0);

  const Block& craft = put({.bl = BlockName::earth,
                            .sid = "spacecraft",
                            .spriteFile = SpriteFile::spacecraft,
                            .offX = 132,
                            .offY = -106,
                            .sc = 1.66,
                            .skipOverlap = true},
                           4, 3);
  EXPECT_TRUE(craft.is(BlockName::earth));
  // The entry's own scale, without the factor of 1.015 that the other pictures get.
  EXPECT_DOUBLE_EQ(craft.child(0).xScale, 1.66);
  const std::vector<Extent> hull = extentsOf(craft, level.cellToXY({4, 3, 1}));
  ASSERT_EQ(hull.size(), 2);
  // The hull is far larger than its cell: it spans -321 to 549 across and -547.5 to 185.5 down.
  EXPECT_EQ(hull[0], (Extent{-463 + 142, 407 + 142, -441.5 - 106, 291.5 - 106, 1}));
  EXPECT_EQ(hull[1].friction, 1);
}

}  // namespace
}  // namespace bw::test
