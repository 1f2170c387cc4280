#include "content/block_codes.h"

#include <vector>

#include "content/dice.h"
#include "content/element_codes.h"

namespace bw {
namespace {

constexpr int kSwampChapter = 3;
constexpr int kPlainTilesPerVariant = 4;

template <typename IsOpen>
OpenSides openSides(IsOpen isOpen) {
  return {isOpen(Side::top), isOpen(Side::right), isOpen(Side::bottom), isOpen(Side::left)};
}

// Pools and fans are set into the floor, which runs up to them without a rounded end.
bool continuesLand(MapLetter letter) {
  return isGround(letter) || letter == MapLetter::gooMonster || letter == MapLetter::fanOn ||
         letter == MapLetter::fanOff;
}

// Mostly the plain tile of a shape, now and then one of its variants.
int pickTile(const TileSet& tiles, TileShape shape, TileMaterial material, Dice dice) {
  std::vector<int> numbers;
  for (const Tile& tile : tiles) {
    if (tile.shape == shape && tile.material == material) numbers.push_back(tile.number);
  }
  if (numbers.empty()) throw DesignError("the chapter has no such ground");
  return dice.between(0, kPlainTilesPerVariant) == 0 ? dice.pick(numbers) : numbers.front();
}

std::string swampRockCode(OpenSides open, bool dark) {
  const TileShape shape = tileShapeFor(open);
  const std::string tint = dark ? "_dark" : "";
  const auto code = [](int number) { return numbered("ch3_block_", number); };
  if (shape == TileShape::pillarTop) return code(kSwampRockTipTile) + "_flipY" + tint;
  if (shape == TileShape::lone) return code(kSwampRockTipTile) + tint;
  if (shape == TileShape::filler && !open.bottom) return code(kSwampFillerTile) + tint;

  // Of the two tops, the variant has lumps underneath.
  const int variant = shape == TileShape::top && open.bottom ? 1 : 0;
  for (const Tile& tile : swampTiles()) {
    if (tile.material == TileMaterial::rock && tile.shape == shape && tile.variant == variant) {
      return code(tile.number) + tint;
    }
  }
  throw DesignError("the legend lacks a rock tile");
}

std::string groundCode(const Design& design, int chapterNum, Cell cell, Dice dice) {
  const MapLetter letter = design.at(cell);
  const OpenSides open = openSidesOfGround(design, cell);
  const TileShape shape = tileShapeFor(open);
  if (letter == MapLetter::hull) {
    const TileSet tiles = spacecraftTiles(chapterNum);
    return numbered(tiles.framePrefix, pickTile(tiles, shape, TileMaterial::hull, dice));
  }
  const bool isSoil = letter == MapLetter::soil;
  if (chapterNum == kSwampChapter && !isSoil) return swampRockCode(open, letter == MapLetter::darkRock);
  const int number = pickTile(groundTiles(chapterNum), shape, isSoil ? TileMaterial::soil : TileMaterial::rock, dice);
  return numbered(numbered("ch", chapterNum) + "_block_", number);
}

std::string cheeseCode(const LevelDesign& level, Cell cell, Dice dice) {
  const OpenSides open = openSides([&](Side side) {
    const Cell next = cell.beside(side);
    return level.at(next.row, next.column) != MapLetter::cheese;
  });
  const CheeseKind kind = cheeseKind(cheeseShapeFor(open));
  if (isStackedCheese(open)) return numbered(kind.framePrefix, dice.pick(kStackedCheesePictures));
  // Mid pieces in a row keep their rind, which the stacked pictures lack.
  const int pictures = cheeseShapeFor(open) == CheeseShape::mid ? kStackedCheesePictures.front() - 1 : kind.pictures;
  return numbered(kind.framePrefix, dice.between(1, pictures));
}

// The direction in which the character leaves a tube piece or a gate.
std::optional<Side> flowOutOf(const Design& design, Cell cell) {
  const std::optional<Cell> found = design.locate(cell);
  if (!found) return std::nullopt;
  const MapLetter letter = design.at(*found);
  return letter == MapLetter::gate ? design.exitSide(found->levelNum) : tubeExit(letter);
}

std::string tubeCode(const Design& design, Cell cell, Side out) {
  using enum Side;
  Side in = out;
  for (const Side direction : {right, bottom, top, left}) {
    if (flowOutOf(design, cell.beside(opposite(direction))) == direction) in = direction;
  }
  // The short pieces leave room for the mouth of the gate before them.
  const bool afterGate = design.at(cell.beside(opposite(in))) == MapLetter::gate;
  if (in == right && out == right) return afterGate ? "tubeHor_small" : "tubeHor";
  if (in == bottom && out == bottom) return afterGate ? "tubeVert_small" : "tubeVerflip";
  if (in == top && out == top) return "tubeVer";
  if (in == right && out == top) return "tube_90_up";
  if (in == right && out == bottom) return "tube_90_down";
  if (in == top && out == right) return "tube_90_up_right";
  if (in == bottom && out == right) return "tube_90_down_right";
  if (in == bottom && out == left) return "tube_down_left";
  if (in == left && out == bottom) return "tube_90_left_down";
  throw DesignError("no tube piece runs that way");
}

}  // namespace

OpenSides openSidesOfGround(const Design& design, Cell cell) {
  const bool isHull = design.at(cell) == MapLetter::hull;
  return openSides([&](Side side) {
    const MapLetter next = design.at(cell.beside(side));
    // Plating and land are drawn apart, each ending rounded where it meets the other.
    if (next != MapLetter::nowhere)
      return isHull ? next != MapLetter::hull : !continuesLand(next) || next == MapLetter::hull;
    // Nothing is drawn beyond the levels, and the camera shows what lies beside and below them: land ends at their
    // edges, rounded like every other end. Only past the end of the last one does it run on, under the chamber.
    return side != Side::right || cell.levelNum < design.numLevels();
  });
}

std::string blockCode(const Design& design, int chapterNum, Cell cell) {
  using enum MapLetter;
  const LevelDesign& level = design.level(cell.levelNum);
  const MapLetter letter = level.at(cell.row, cell.column);
  if (isGround(letter)) return groundCode(design, chapterNum, cell, Dice(level, cell, '#'));
  if (const std::optional<Side> out = tubeExit(letter)) return tubeCode(design, cell, *out);
  if (const int height = elevatorHeight(letter)) return numbered("elevmonster", height);
  switch (letter) {
    case spacecraft: return "spacecraft";
    case key: return "key";
    case gate: return design.exitSide(cell.levelNum) == Side::right ? "gate_side" : "gate_bot";
    case cheese: return cheeseCode(level, cell, Dice(level, cell, 'c'));
    case cheeseMonster: return "cheesemonster";
    case crate: return "crate";
    case cake: return "cake";
    case gooMonster: return "goomonster";
    case rainbow:
      return numbered("rainbow", (cell.row + cell.column) % 2 + 1);  // the colours alternate, also up a wall
    case fanOn: return "antigravityOn";
    case fanOff: return "antigravityOff";
    case lever: return "lever";
    case portal: return "portal";
    case plasmaHorOn: return "laserHorOn";
    case plasmaHorOff: return "laserHorOff";
    case plasmaVerOn: return "laserVerOn";
    case plasmaVerOff: return "laserVerOff";
    default: return {};
  }
}

}  // namespace bw
