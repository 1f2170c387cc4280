#include "bake/scenery/tiles.h"

#include <vector>

namespace bw::bake::scenery {
namespace {

// Plain cuts run past the picture, so that its edge pixels are fully covered.
constexpr double kPastEdge = kReach + 1;

Shape capShape(const Cap& cap, TileOutline outline) {
  const Shape piece = path("M-110-300H110V0" + cap.hem + "Z").moved(0, cap.depth - kReach);
  const auto hang = [&](Point p) {
    const bool ends = p.x < 0 ? outline.roundTopLeft : outline.roundTopRight;
    return ends ? p + Point(0, cap.droop * easeInOut(during(std::abs(p.x), 20, kReach))) : p;
  };
  return (piece.moved(-kCell, 0) + piece + piece.moved(kCell, 0)).warped(hang);
}

Svg drawCap(const Cap& cap, TileOutline outline, const Shape& silhouette) {
  const Shape cover = capShape(cap, outline);
  const Paint paint = linearAt({{0, cap.light}, {1, cap.deep}}, {0, -kReach}, {0, cap.depth + 20 - kReach});
  const Svg surface = cap.markings + rim(cover, {0, -7}, cap.deep.darker(0.3).alpha(0.45)) +
                      rim(silhouette, {0, 7}, cap.light.lighter(0.55).alpha(0.8));
  return (cover.moved(0, 12).fill(kInk.alpha(0.24)) + cover.fill(paint) + surface.clipped(cover)).clipped(silhouette);
}

}  // namespace

Shape silhouetteOf(TileOutline outline, double corner) {
  Shape shape;
  Point at{-kPastEdge, -kPastEdge};
  Point arriving{0, -1};
  for (const bool round :
       {outline.roundTopLeft, outline.roundTopRight, outline.roundBottomRight, outline.roundBottomLeft}) {
    const Point leaving{-arriving.y, arriving.x};
    const double radius = round ? corner : 0;
    shape.lineTo(at - arriving * radius);
    shape.curveTo(at - arriving * (radius * 0.42), at + leaving * (radius * 0.42), at + leaving * radius);
    at = at + leaving * (2 * kPastEdge);
    arriving = leaving;
  }
  return shape.close();
}

Svg drawBody(const Terrain& terrain, const Shape& silhouette) {
  return silhouette.fill(terrain.body) + terrain.texture.clipped(silhouette);
}

Svg drawTile(const Terrain& terrain, const Tile& tile) {
  const TileOutline outline = outlineOf(tile.shape);
  const Shape silhouette = silhouetteOf(outline, terrain.corner);
  Svg picture = drawBody(terrain, silhouette);
  if (tile.variant > 0 && !terrain.finds.empty()) {
    // Capped tiles take their finds from the other end of the list, so that the two kinds differ.
    const std::size_t index = (tile.variant - 1) % terrain.finds.size();
    picture += outline.cap ? terrain.finds[terrain.finds.size() - 1 - index].moved(0, 40) : terrain.finds[index];
  }
  if (!outline.cap) return picture;

  picture += drawCap(terrain.cap, outline, silhouette);
  if (terrain.cap.crest) {
    const double inset = kReach - terrain.corner * 0.75;
    picture += terrain.cap.crest(outline.roundTopLeft ? -inset : -kCell, outline.roundTopRight ? inset : kCell);
  }
  return picture;
}

namespace {

// Where the face of a neighbouring tile lies: tiles are shown enlarged, so a wall reaches past its cell.
constexpr double kFace = kCell - kReach;
constexpr double kFilletShare = 0.8;  // of the outer corners' radius

// The land in the inner corner where a wall goes down on `side` (-1 left, 1 right) from under a ceiling that ends at
// the cell's foot: from the ceiling's cut down the wall's face, rounded off by a quarter circle. `lap` widens it over
// the ceiling and into the wall.
Shape fillet(double side, double radius, double lap) {
  const double inward = -side;
  const Point corner{side * kFace, kReach};
  const Point onCeiling = corner + Point(inward * radius, 0);
  const Point onWall = corner + Point(0, radius);
  constexpr double kArc = 0.55;  // of the radius, for a quarter circle from one cubic
  Shape shape;
  shape.moveTo(corner + Point(-inward * lap, -lap)).lineTo(onCeiling + Point(0, -lap)).lineTo(onCeiling);
  shape.curveTo(onCeiling - Point(inward * radius * kArc, 0), onWall - Point(0, radius * kArc), onWall);
  return shape.lineTo(onWall - Point(inward * lap, 0)).close();
}

}  // namespace

Svg drawUnderside(const Terrain& terrain, UndersideEnds ends) {
  constexpr int kShadeSteps = 7;
  constexpr double kShadeStep = 8;
  constexpr double kShadeAlpha = 0.085;
  constexpr double kEdgeAlpha = 0.16;
  // Where the land runs on, the shade of the cell on the left fades out as the next one's fades in, over this much,
  // so that no seam shows where they meet. That happens just inside the left cell, clear of the right tile's
  // enlargement: the right cell may lie in a later level, whose tiles cover what the earlier one drew there.
  constexpr double kHandOver = 16;
  constexpr double kHandOverEnd = kCell / 2.0 - (kReach - kCell / 2.0) - 0.5;
  // Only the lower corners count; the upper ones would cut into nothing.
  const Shape silhouette = silhouetteOf(
      {.roundBottomLeft = ends.left == UndersideEnd::round, .roundBottomRight = ends.right == UndersideEnd::round},
      terrain.corner);
  const double radius = terrain.corner * kFilletShare;
  Shape outline = silhouette;
  Shape body;
  // The tile shows up to kReach; a fillet's shade stops at the cell and keeps off the wall's face.
  const auto reach = [&](UndersideEnd end, double square) {
    return end == UndersideEnd::round ? kReach : end == UndersideEnd::square ? square : kCell / 2.0;
  };
  const double left = -reach(ends.left, kCell - kHandOverEnd + kHandOver);
  const double right = reach(ends.right, kHandOverEnd);
  Shape shaded = rect(left, -kReach, right - left, 2 * kReach);
  for (const auto& [end, side] : {std::pair{ends.left, -1.0}, std::pair{ends.right, 1.0}}) {
    // Land that runs on has no side here, which the shade would trace.
    if (end == UndersideEnd::square)
      outline += rect(side < 0 ? -kPastEdge - kCell : kReach, -kPastEdge, kCell, 2 * kPastEdge);
    if (end != UndersideEnd::fillet) continue;
    // The wall runs on up beside the cell and down below it, so the shade fades out as it comes to the wall.
    const Shape wall = rect(side < 0 ? -kFace - 2 * kCell : kFace, -kReach, 2 * kCell, 3 * kCell);
    outline += fillet(side, radius, 0) + wall;
    shaded += fillet(side, radius, 0);
    body += fillet(side, radius, 3);
  }
  const auto paint = [&](Color color) {
    const double fade = kHandOver / (right - left);  // the same length at either end
    std::vector<Stop> stops{{0, ends.left == UndersideEnd::square ? color.alpha(0) : color}};
    if (ends.left == UndersideEnd::square) stops.push_back({fade, color});
    if (ends.right == UndersideEnd::square) stops.push_back({1 - fade, color});
    stops.push_back({1, ends.right == UndersideEnd::square ? color.alpha(0) : color});
    return linearAt(stops, {left, 0}, {right, 0});
  };
  const auto band = [&](double height, Color color) {
    return outline.fill(paint(color)).without(outline.moved(0, -height));
  };
  // Lit from above: bands along the lower outline, each a little further up, deepen towards the cut and thin out
  // where the outline turns down a wall.
  const Color shade = terrain.body.darker(0.55);
  Svg shadow;
  for (int step = 1; step <= kShadeSteps; ++step) shadow += band(step * kShadeStep, shade.alpha(kShadeAlpha));
  return drawBody(terrain, body) + (shadow + band(14, kInk.alpha(kEdgeAlpha))).clipped(shaded);
}

void addTile(Sheet& sheet, const std::string& name, const std::function<Svg()>& draw, Overhang overhang) {
  sheet.frame(name, centred(overhang.width, overhang.height),
              [draw, overhang] { return draw().moved(overhang.offset * -1).scaled(1 / kOverlap); });
}

std::string frameName(const TileSet& set, const Tile& tile) {
  return std::string(set.framePrefix) + std::to_string(tile.number);
}

void addTiles(Sheet& sheet, const TileSet& set, const Terrain& terrain, TileMaterial material) {
  for (const Tile& tile : set) {
    if (tile.material != material) continue;
    addTile(sheet, frameName(set, tile), [terrain, tile] { return drawTile(terrain, tile); });
  }
  if (material != TileMaterial::hull) addUndersides(sheet, set, terrain, material);
}

void addUndersides(Sheet& sheet, const TileSet& set, const Terrain& terrain, TileMaterial material) {
  // The game shows these at the cell's size, with no enlargement; a fillet reaches into the cell below.
  constexpr Canvas kUndersideCanvas = centred(kCell + 40, kCell + 120);
  for (const UndersideEnd left : kUndersideEnds) {
    for (const UndersideEnd right : kUndersideEnds) {
      const UndersideEnds ends{left, right};
      sheet.frame(undersideFrame(set, material, ends), kUndersideCanvas,
                  [terrain, ends] { return drawUnderside(terrain, ends); });
    }
  }
}

void addCaveWall(Sheet& sheet, const std::string& prefix, Color color, const Svg& texture) {
  const Terrain wall{.body = color, .texture = texture};
  const auto name = [&](BackTile tile) { return prefix + std::to_string(static_cast<int>(tile)); };
  addTile(sheet, name(BackTile::filler), [wall] { return drawBody(wall, silhouetteOf({}, 0)); });

  const auto addTop = [&](BackTile tile, const Shape& outline) {
    addTile(sheet, name(tile),
            [wall, outline] {
              return drawBody(wall, outline) + rim(outline, {0, 9}, wall.body.lighter(0.12));
            },
            {.height = 194, .offset = {0, 13.3}});
  };
  const Shape shoulder = path("M-113 114V30C-113-40-70-80-10-80C40-80 60-66 113-66V114Z");
  addTop(BackTile::top, path("M-113 114V-66C-80-66-70-82-40-82S10-60 40-60S80-66 113-66V114Z"));
  addTop(BackTile::topLeft, shoulder);
  addTop(BackTile::topRight, shoulder.scaled(-1, 1));
}

}  // namespace bw::bake::scenery
