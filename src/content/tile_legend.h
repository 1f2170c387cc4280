#pragma once

// Which picture is which edge, corner or filler. The level tables pick pictures by this legend and
// the scenery is drawn from it, so the two cannot drift apart. It depends on no other room.

#include <array>
#include <string>
#include <string_view>

namespace bw {

// The sides of a cell on which its land ends.
struct OpenSides {
  bool top = false;
  bool right = false;
  bool bottom = false;
  bool left = false;
};

// The outline of one tile. A tile wears a cap when its top is open, and a corner is rounded where
// two open sides meet. Every other edge is a plain cut, which must look right both against a
// neighbour and against the sky.
enum class TileShape {
  lone,         // cap, all four corners rounded
  ledgeLeft,    // cap, both left corners rounded
  ledgeRight,   // cap, both right corners rounded
  top,          // cap, square
  pillarTop,    // cap, both top corners rounded
  topLeft,      // cap, top left corner rounded
  topRight,     // cap, top right corner rounded
  filler,       // no cap, square
  bottomLeft,   // no cap, bottom left corner rounded
  bottomRight,  // no cap, bottom right corner rounded
  hangingTip,   // no cap, both bottom corners rounded
};

constexpr TileShape tileShapeFor(OpenSides open) {
  using enum TileShape;
  if (open.top) {
    if (open.left && open.right) return open.bottom ? lone : pillarTop;
    if (open.left) return open.bottom ? ledgeLeft : topLeft;
    if (open.right) return open.bottom ? ledgeRight : topRight;
    return top;
  }
  if (!open.bottom) return filler;
  if (open.left && open.right) return hangingTip;
  if (open.left) return bottomLeft;
  return open.right ? bottomRight : filler;
}

// What a shape asks of its picture.
struct TileOutline {
  bool cap = false;
  bool roundTopLeft = false;
  bool roundTopRight = false;
  bool roundBottomLeft = false;
  bool roundBottomRight = false;
};

constexpr TileOutline outlineOf(TileShape shape) {
  using enum TileShape;
  return {
      .cap = shape <= topRight,
      .roundTopLeft = shape == lone || shape == ledgeLeft || shape == pillarTop || shape == topLeft,
      .roundTopRight = shape == lone || shape == ledgeRight || shape == pillarTop || shape == topRight,
      .roundBottomLeft = shape == lone || shape == ledgeLeft || shape == bottomLeft || shape == hangingTip,
      .roundBottomRight = shape == lone || shape == ledgeRight || shape == bottomRight || shape == hangingTip,
  };
}

// Tiles of one material join each other without a seam.
enum class TileMaterial {
  soil,  // the planet's ordinary ground
  rock,  // chapter 3's bare stone (also used tinted) and chapter 5's crystal
  hull,  // spacecraft plating
};

struct Tile {
  int number = 0;  // the number in the frame's name
  TileShape shape = TileShape::filler;
  TileMaterial material = TileMaterial::soil;
  int variant = 0;  // 0 is the plain tile; the others have the same edges and something inside
};

// The numbered ground frames of one sheet.
struct TileSet {
  std::string_view framePrefix;
  std::array<Tile, 32> tiles{};
  int count = 0;

  constexpr const Tile* begin() const { return tiles.data(); }
  constexpr const Tile* end() const { return tiles.data() + count; }

  // Adds a frame as the next variant of its shape and material.
  constexpr TileSet& add(int number, TileShape shape, TileMaterial material = TileMaterial::soil) {
    int variant = 0;
    for (const Tile& tile : *this) {
      if (tile.shape == shape && tile.material == material) ++variant;
    }
    *(tiles.data() + count++) = {number, shape, material, variant};
    return *this;
  }

  constexpr TileSet& addRun(int first, int last, TileShape shape, TileMaterial material = TileMaterial::soil) {
    for (int number = first; number <= last; ++number) add(number, shape, material);
    return *this;
  }

  // Adds the eleven shapes, numbered from `first` in the order of TileShape.
  constexpr TileSet& addAllShapes(int first, TileMaterial material = TileMaterial::soil) {
    for (int i = 0; i <= static_cast<int>(TileShape::hangingTip); ++i) {
      add(first + i, static_cast<TileShape>(i), material);
    }
    return *this;
  }
};

// Chapter 3's rock has no filler, pillar top or lone tile of its own: it shares the soil's filler
// (so both have one body colour), and its pillar top is the hanging tip upside down.
inline constexpr int kSwampFillerTile = 15;
inline constexpr int kSwampRockTipTile = 26;

constexpr TileSet swampTiles() {
  using enum TileShape;
  constexpr TileMaterial kRock = TileMaterial::rock;
  TileSet set{"ch3_block_"};
  set.add(1, lone).add(2, ledgeLeft).add(3, ledgeRight).add(11, top).add(4, top).add(5, pillarTop);
  set.add(6, topLeft).add(7, topRight).add(9, bottomLeft).add(12, bottomRight).add(13, hangingTip);
  set.add(kSwampFillerTile, filler).add(14, filler).addRun(16, 18, filler).add(8, filler).add(10, filler);
  // These bulge past the cell on the side named, which their codes' offsets allow for.
  set.add(19, topLeft, kRock).add(20, topRight, kRock).add(27, top, kRock);  // up: 220 x 248
  set.add(21, ledgeRight, kRock).add(24, bottomRight, kRock);                // right: 248 x 220
  set.add(22, ledgeLeft, kRock).add(25, bottomLeft, kRock);                  // left: 252 and 248 x 220
  set.add(23, filler, kRock).add(28, top, kRock);                            // down, for an open underside: 220 x 257
  set.add(kSwampRockTipTile, hangingTip, kRock);
  return set;
}

// The ground frames of a chapter's block sheet.
constexpr TileSet groundTiles(int chapter) {
  using enum TileShape;
  constexpr TileMaterial kRock = TileMaterial::rock;
  switch (chapter) {
    case 1: return TileSet{"block_"}.addAllShapes(1).add(12, filler);
    case 2: return TileSet{"ch_2_block_"}.addAllShapes(1);
    case 3: return swampTiles();
    case 4: return TileSet{"ch4_block_"}.addAllShapes(1);
    case 5:
      return TileSet{"ch5_block_"}
          .addAllShapes(1)
          .addAllShapes(13, kRock)
          .addRun(24, 26, top)
          .addRun(27, 29, filler)
          .add(30, top, kRock)
          .addRun(31, 32, filler, kRock);
    case 6: return TileSet{"ch6_block_"}.addAllShapes(1);
    default: return TileSet{"ch7_block_"}.addAllShapes(1);
  }
}

// The ground frames of a chapter's spacecraft sheet (chapters 4, 6 and 7). The cap is a deck plate.
constexpr TileSet spacecraftTiles(int chapter) {
  constexpr TileMaterial kHull = TileMaterial::hull;
  return TileSet{chapter == 7 ? "ch7_spaceblock_" : "ch4_spaceblock_"}
      .addAllShapes(1, kHull)
      .addRun(12, 15, TileShape::top, kHull)
      .addRun(16, chapter == 7 ? 22 : 20, TileShape::filler, kHull);
}

// Land over open air is darker along its underside, as it is in the shade of its own top. The tiles cannot show
// it, since the plain ones also stand on more land, so a frame of the shade alone lies over the tile, drawn in the
// tile's own sheet. Each end of it follows the tile's lower corner: square where the land runs on, rounded where the
// tile is, and a fillet where a wall goes down from under it, which rounds off the inner corner of a cave's ceiling.
// Hull plating and chapter 3's bare stone draw their undersides themselves.
constexpr bool hasUndersideFrames(TileMaterial material, int chapter) {
  return material == TileMaterial::soil || (material == TileMaterial::rock && chapter != 3);
}

enum class UndersideEnd { square, round, fillet };
inline constexpr std::array kUndersideEnds{UndersideEnd::square, UndersideEnd::round, UndersideEnd::fillet};

struct UndersideEnds {
  UndersideEnd left = UndersideEnd::square;
  UndersideEnd right = UndersideEnd::square;
};

// A fillet is asked for only where the tile's corner is square.
constexpr UndersideEnds undersideEndsOf(TileShape shape, bool filletLeft, bool filletRight) {
  const TileOutline outline = outlineOf(shape);
  const auto end = [](bool round, bool fillet) {
    return round ? UndersideEnd::round : fillet ? UndersideEnd::fillet : UndersideEnd::square;
  };
  return {end(outline.roundBottomLeft, filletLeft), end(outline.roundBottomRight, filletRight)};
}

// "underside_" and a letter for each end, left first: s for square, r for round, f for a fillet.
inline std::string undersideFrame(const TileSet& set, TileMaterial material, UndersideEnds ends) {
  const auto letter = [](UndersideEnd end) {
    return end == UndersideEnd::round ? 'r' : end == UndersideEnd::fillet ? 'f' : 's';
  };
  return std::string(set.framePrefix) + (material == TileMaterial::rock ? "rock_" : "") + "underside_" +
         letter(ends.left) + letter(ends.right);
}

// The back wall of a cave, by the number in "block_back1" to "block_back4" (chapters 1, 4, 6, 7).
// The filler is 220 x 220. The others are 220 x 194: the wall's upper end, flush with the cell's foot.
enum class BackTile { filler = 1, top = 2, topLeft = 3, topRight = 4 };

constexpr BackTile backTileFor(OpenSides open) {
  if (!open.top) return BackTile::filler;
  if (open.left == open.right) return BackTile::top;
  return open.left ? BackTile::topLeft : BackTile::topRight;
}

// A piece of cheese. `left` is rounded on its left, `right` on its right and `single` on both; a
// `mid` piece is square. All numbers of one kind have the same outline and differ in their holes.
enum class CheeseShape { left, mid, right, single };

struct CheeseKind {
  std::string_view framePrefix;
  int pictures = 0;
};

constexpr CheeseKind cheeseKind(CheeseShape shape) {
  switch (shape) {
    case CheeseShape::left: return {"cheese_left", 4};
    case CheeseShape::mid: return {"cheese_mid", 9};
    case CheeseShape::right: return {"cheese_right", 4};
    default: return {"cheese_single", 8};
  }
}

// The two mid pieces that stand between cheese above and cheese below: no rind at top or foot.
inline constexpr std::array kStackedCheesePictures{6, 7};

constexpr bool isStackedCheese(OpenSides open) {
  return !open.top && !open.bottom;
}

constexpr CheeseShape cheeseShapeFor(OpenSides open) {
  if (isStackedCheese(open)) return CheeseShape::mid;
  if (open.left) return open.right ? CheeseShape::single : CheeseShape::left;
  return open.right ? CheeseShape::right : CheeseShape::mid;
}

// Heights of the pictures that the tables stand on the ground, in content units.
inline constexpr double kFlowerHeight = 360;
inline constexpr double kGrassHeight = 110;
inline constexpr double kTrunkHeight = 620;  // "trunk_back1" and "trunk_back2", shown at twice this

}  // namespace bw
