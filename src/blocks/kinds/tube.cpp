/*
 * Builds one solid piece of pipe from its table entry. The constructor sets up the picture and,
 * for a bend, the arc that belongs to it; initBlockInMatrix later adds a static body. The arc and
 * the body's outline are both chosen by tubeType, so the constructor must have set that first.
 */
#include "blocks/kinds/tube.h"

#include "blocks/kinds/gate_sheet.h"
#include "foundation/common/bodies.h"
#include "foundation/common/clean_up.h"
#include "platform/display/sprite.h"

namespace bw {
namespace {

// The short piece leaves room for the gate's own pipe.
constexpr Vec2 kShortHorizontalShift{31.35, 0};
constexpr Vec2 kShortVerticalShift{0, 31.8};

// The arc's centre is a corner of the cell, and the order of the angles gives the direction. An
// end beyond 360 keeps the sweep short: 272 to 370 turns 98 degrees forward, where 272 to 10 would
// run back through 262. Straight pieces have no arc.
std::optional<CircleParams> arcOf(TubeType type) {
  const auto arc = [](Vec2 corner, double start, double end) {
    return CircleParams{.center = corner * kHalfCell, .startAngle = start, .endAngle = end};
  };
  switch (type) {
    case TubeType::upRight: return arc({1, 1}, 272, 370);
    case TubeType::downRight: return arc({1, -1}, 268, 170);
    case TubeType::rightDown: return arc({-1, 1}, 10, 100);
    case TubeType::rightUp: return arc({-1, -1}, 178, 80);
    case TubeType::leftDown: return arc({1, 1}, 350, 268);
    case TubeType::downLeft: return arc({-1, -1}, 92, 182);
    default: return std::nullopt;
  }
}

// A bend is round on its outer side; a straight piece, short or not, fills its cell.
Polygon outlineOf(TubeType type) {
  // Types that share an outline bend round the same corner in opposite directions, as upRight and
  // leftDown do round {1, 1}. The square corner of each shape lies at that centre.
  switch (type) {
    case TubeType::downRight:
      return {{110.5, 110.5}, {19.5, 98.5}, {-52.5, 50.5}, {-98.5, -29.5}, {-108.5, -110.5}, {110.5, -110.5}};
    case TubeType::rightDown:
      return {{-110.5, -110.5}, {-22.5, -95.5}, {59.5, -42.5}, {100.5, 34.5}, {109.5, 110.5}, {-110.5, 110.5}};
    case TubeType::rightUp:
    case TubeType::downLeft:
      return {{110.5, -110.5}, {95.5, -18.5}, {53.5, 49.5}, {-27.5, 99.5}, {-110.5, 110.5}, {-110.5, -109.5}};
    case TubeType::upRight:
    case TubeType::leftDown:
      return {{-110, 110.5}, {-98, 27.5}, {-55, -47.5}, {14, -95.5}, {110, -109.5}, {110, 110.5}};
    default: return boxPolygon(221, 221);
  }
}

}  // namespace

Tube::Tube(Attach at, const BlockArgs& args) : Passage(at, args) {
  const ElementEntry& entry = args.entry;
  myType = BlockType::stillBlock;
  coreSize = 216;
  tubeType = entry.tubeType;
  circleParams = arcOf(tubeType);

  picture_ = add<Sprite>(gateSheet(runtime()), entry.sid);
  picture_->rotation = entry.rot;
  picture_->xScale = entry.xScale();
  picture_->yScale = entry.yScale();
  // One picture serves both short pieces, so the type decides along which axis it is shifted.
  if (entry.sid == "tube_hor_small") {
    picture_->setPosition(tubeType == TubeType::horizontal ? kShortHorizontalShift : kShortVerticalShift);
  }
}

void Tube::initBlockInMatrix() {
  // The outlines are already laid out for each direction. The turn and the flips belong to the
  // picture alone and do not touch the body.
  addPhBody({.obj = *this, .bodyShape = outlineOf(tubeType), .isStatic = true, .filter = kFilterWithAll});
}

void Tube::destroy() {
  cleanUpDisplayObjects(picture_);
}

}  // namespace bw
