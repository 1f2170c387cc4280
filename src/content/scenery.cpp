#include "content/scenery.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "content/block_codes.h"
#include "content/dice.h"
#include "content/element_codes.h"

namespace bw {
namespace {

constexpr int kSwampChapter = 3;

// Whose sheets have the pictures of a wall behind the cell.
constexpr bool hasWallPictures(SceneryLetter wall, int chapterNum) {
  if (wall == SceneryLetter::innerWall) return chapterNum == 4 || chapterNum == 6;
  return chapterNum == 1 || chapterNum == 4 || chapterNum == 6 || chapterNum == 7;
}
constexpr std::array kSides{Side::top, Side::right, Side::bottom, Side::left};

// The pictures that a scenery letter may show in a chapter.
struct Choice {
  SceneryLetter letter;
  int chapterNum;
  std::string_view codePrefix;
  std::string_view numbers;  // one digit each, with 'A' for 10 and so on
};

constexpr std::array<Choice, 16> kChoices{{
    {SceneryLetter::patch, 1, "ch1_patch_", "112334455677"},
    {SceneryLetter::patch, 3, "ch3_patch_", "11445567DE9"},
    {SceneryLetter::patch, 4, "patch", "1235678"},
    {SceneryLetter::patch, 7, "ch7_patch", "123678"},
    {SceneryLetter::hole, 4, "hole", "1"},
    {SceneryLetter::hole, 7, "hole", "1"},
    {SceneryLetter::drip, 3, "ch3_drop_", "223"},
    {SceneryLetter::drip, 5, "ch5_drop_", "123"},
    {SceneryLetter::flower, 3, "ch3_flower_", "12345"},
    {SceneryLetter::flower, 5, "ch5_flower_", "123456789A"},
    {SceneryLetter::flower, 7, "ch7_flower_", "6789A"},
    {SceneryLetter::grass, 3, "ch3_grass_", "123456"},
    {SceneryLetter::bush, 4, "patch", "9A"},
    {SceneryLetter::bush, 6, "patch", "12"},
    {SceneryLetter::bush, 7, "ch7_patch", "9A"},
    {SceneryLetter::trunk, 3, "trunk_back", "12"},
}};

// What still shows in front of a back wall: drips from the ceiling, and what lies in the ground.
constexpr bool showsOnAWall(SceneryLetter letter) {
  using enum SceneryLetter;
  return letter == drip || letter == patch || letter == eye || letter == hole || letter == drippingHole ||
         letter == hullDetail;
}

std::string chooseCode(SceneryLetter letter, int chapterNum, Dice& dice) {
  for (const Choice& choice : kChoices) {
    if (choice.letter != letter || choice.chapterNum != chapterNum) continue;
    const char digit = dice.pick(choice.numbers);
    return numbered(choice.codePrefix, digit >= 'A' ? digit - 'A' + 10 : digit - '0');
  }
  throw DesignError(std::string("the chapter has no scenery '") + static_cast<char>(letter) + "'");
}

Element writtenOut(ElementEntry entry) {
  entry.bl = BlockName::ornamentPassThrough;
  return {entry.sid, entry};
}

// An eye stays within its tile and under the cap, so the small ones stray furthest.
Element makeEye(Dice& dice) {
  constexpr std::array kScales{0.39, 0.39, 0.55, 0.55, 0.79, 0.99};
  constexpr double kEyeRadius = 67;
  constexpr double kTileReach = 85;
  const double scale = dice.pick(kScales);
  const int room = static_cast<int>(kTileReach - kEyeRadius * scale);
  const double offX = dice.between(-room, room);
  const double offY = dice.between(-room / 4, room);
  return writtenOut({.sid = "eye", .offX = offX, .offY = offY, .sc = scale});
}

Element makeHole(Dice& dice) {
  const std::string sid = numbered("hole", dice.between(1, 6));
  const double offX = dice.between(-35, 35);
  const double offY = dice.between(-5, 40);
  return writtenOut({.sid = sid, .offX = offX, .offY = offY, .isHole = true});
}

// Thrusters and fins go on the hull's open sides, a porthole where it has none.
std::string hullDetailCode(int chapterNum, OpenSides open, Dice& dice) {
  const int number = open.bottom ? dice.between(1, 2) : open.left ? 3 : open.right ? 4 : 5;
  return numbered(chapterNum == 7 ? "ch7_detail" : "detail", number);
}

// Land over open air is shaded along its underside, in front of its tile and behind what lies in it. The shade of a
// ceiling also rounds off the corners where walls go down from it, in front of the air below.
std::optional<Element> undersideOf(const Design& design, int chapterNum, Cell cell) {
  constexpr int kShadeDepth = 5;
  const MapLetter letter = design.at(cell);
  if (!isGround(letter) || letter == MapLetter::hull) return std::nullopt;
  const TileMaterial material = letter == MapLetter::soil ? TileMaterial::soil : TileMaterial::rock;
  const OpenSides open = openSidesOfGround(design, cell);
  if (!open.bottom || !hasUndersideFrames(material, chapterNum)) return std::nullopt;
  // A wall of the same land that goes down beside the air under the cell, from land beside the cell.
  const Cell below = cell.beside(Side::bottom);
  const auto wallGoesDown = [&](Side side) {
    return design.at(below) == MapLetter::air && design.at(cell.beside(side)) == letter &&
           design.at(below.beside(side)) == letter;
  };
  const UndersideEnds ends = undersideEndsOf(tileShapeFor(open), wallGoesDown(Side::left), wallGoesDown(Side::right));
  return writtenOut({.sid = undersideFrame(groundTiles(chapterNum), material, ends), .sortDepth = kShadeDepth});
}

}  // namespace

LevelScenery::LevelScenery(const Design& design, int chapterNum, int levelNum)
    : design_(design),
      level_(design.level(levelNum)),
      chapterNum_(chapterNum),
      levelNum_(levelNum),
      letters_(level_.scenery),
      walls_(level_.scenery) {
  // A wall stands behind the cell, so the cell may still hold something in front of it.
  for (std::size_t row = 0; row < letters_.size(); ++row) {
    for (std::size_t column = 0; column < letters_[row].size(); ++column) {
      const auto letter = static_cast<SceneryLetter>(letters_[row][column]);
      const bool isWall = letter == SceneryLetter::caveWall || letter == SceneryLetter::innerWall;
      if (isWall && !hasWallPictures(letter, chapterNum)) {
        throw DesignError(std::string("the chapter has no scenery '") + static_cast<char>(letter) + "'");
      }
      (isWall ? letters_ : walls_)[row][column] = static_cast<char>(SceneryLetter::none);
    }
  }
  requireCraftAroundInnerWalls();
  for (const Scatter& wanted : level_.scatter) scatter(wanted);
}

// The inside of a spacecraft shows only where its hull holds it: a patch of inner wall with no hull beside it would
// stand in the open as a dark slab.
void LevelScenery::requireCraftAroundInnerWalls() const {
  const auto isCraft = [](MapLetter letter) {
    return letter == MapLetter::hull || letter == MapLetter::spacecraft || letter == MapLetter::spacecraftPart;
  };
  std::vector<std::vector<bool>> seen(walls_.size());
  for (std::size_t row = 0; row < walls_.size(); ++row) seen[row].assign(walls_[row].size(), false);
  for (int row = 1; row <= level_.rows(); ++row) {
    for (int column = 1; column <= level_.width(); ++column) {
      const Cell start{row, column, levelNum_};
      if (wallAt(start) != SceneryLetter::innerWall || seen[row - 1][column - 1]) continue;
      bool isHeld = false;
      std::vector<Cell> patch{start};
      seen[row - 1][column - 1] = true;
      while (!patch.empty()) {
        const Cell cell = patch.back();
        patch.pop_back();
        isHeld = isHeld || isCraft(design_.at(cell));
        for (const Side side : kSides) {
          const Cell next = cell.beside(side);
          isHeld = isHeld || isCraft(design_.at(next));
          if (wallAt(next) != SceneryLetter::innerWall || seen[next.row - 1][next.column - 1]) continue;
          seen[next.row - 1][next.column - 1] = true;
          patch.push_back(next);
        }
      }
      if (!isHeld) {
        throw DesignError("the spacecraft wall at " + std::to_string(row) + "," + std::to_string(column) +
                          " has no hull around it");
      }
    }
  }
}

// Each one goes to the least crowded cell that suits it, so that they spread over the level.
void LevelScenery::scatter(const Scatter& wanted) {
  constexpr int kChance = 60;
  const char letter = static_cast<char>(wanted.letter);
  for (int placed = 0; placed < wanted.count; ++placed) {
    std::optional<std::pair<int, Cell>> best;
    for (int row = 1; row <= level_.rows(); ++row) {
      for (int column = 1; column <= level_.width(); ++column) {
        const Cell cell{row, column, levelNum_};
        if (letterAt(cell) != SceneryLetter::none || !suits(wanted.letter, cell)) continue;
        if (wallAt(cell) != SceneryLetter::none && !showsOnAWall(wanted.letter)) continue;
        const int cost = crowding(wanted.letter, cell) + Dice(level_, cell, letter).between(0, kChance);
        if (!best || cost < best->first) best = {cost, cell};
      }
    }
    if (!best) throw DesignError(std::string("no room to scatter '") + letter + "'");
    letters_[best->second.row - 1][best->second.column - 1] = letter;
  }
}

bool LevelScenery::suits(SceneryLetter letter, Cell cell) const {
  using enum SceneryLetter;
  const MapLetter here = design_.at(cell);
  const MapLetter below = design_.at(cell.beside(Side::bottom));
  const bool isLand = isGround(here) && here != MapLetter::hull && !isStained(cell);
  const bool isOpen = here == MapLetter::air;
  switch (letter) {
    // Chapter 3's patches reach into the cell below.
    case patch: return isLand && (chapterNum_ != kSwampChapter || isGround(below) || below == MapLetter::nowhere);
    case eye:
    case hole:
    case drippingHole: return isLand;
    case hullDetail: return here == MapLetter::hull;
    case drip: return isOpen && isGround(design_.at(cell.beside(Side::top)));
    case trunk: return isOpen && cell.row == level_.rows() - 2;
    case flower:
    case darkFlower:
    case bush: return isOpen && isGround(below) && isAir(design_.at(cell.beside(Side::top)));
    default: return isOpen && isGround(below);
  }
}

int LevelScenery::crowding(SceneryLetter letter, Cell cell) const {
  constexpr int kNeighbourCost = 80;
  constexpr int kPoorPlaceCost = 50;
  constexpr int kLastResortCost = 1000;
  int cost = cell.column > level_.columns() ? kPoorPlaceCost : 0;
  const bool isHole = letter == SceneryLetter::hole || letter == SceneryLetter::drippingHole;
  if (isHole && design_.at(cell) == MapLetter::soil) cost += kPoorPlaceCost;
  // A bush is wide enough to hide the mouth of a gate's tube, so it stands there only when nothing else suits.
  if (letter == SceneryLetter::bush && design_.at(cell.beside(Side::left)) == MapLetter::gate) cost += kLastResortCost;
  for (int row = cell.row - 1; row <= cell.row + 1; ++row) {
    for (int column = cell.column - 2; column <= cell.column + 2; ++column) {
      if (letterAt({row, column}) == SceneryLetter::none) continue;
      cost += kNeighbourCost / (std::abs(row - cell.row) + std::abs(column - cell.column));
    }
  }
  return cost;
}

SceneryLetter LevelScenery::letterAt(Cell cell) const {
  if (!level_.contains(cell.row, cell.column)) return SceneryLetter::none;
  return static_cast<SceneryLetter>(letters_[cell.row - 1][cell.column - 1]);
}

SceneryLetter LevelScenery::wallAt(Cell cell) const {
  if (!level_.contains(cell.row, cell.column)) return SceneryLetter::none;
  return static_cast<SceneryLetter>(walls_[cell.row - 1][cell.column - 1]);
}

// A wall also goes behind the rounded corners of the ground around it, or the sky would show through them.
bool LevelScenery::hasWall(SceneryLetter wall, Cell cell) const {
  if (wallAt(cell) == wall) return true;
  if (!isGround(level_.at(cell.row, cell.column))) return false;
  const OpenSides open = openSidesOfGround(design_, cell);
  if (!(open.top || open.bottom) || !(open.left || open.right)) return false;
  return std::any_of(kSides.begin(), kSides.end(), [&](Side side) { return wallAt(cell.beside(side)) == wall; });
}

OpenSides LevelScenery::openSidesOfWall(SceneryLetter wall, Cell cell) const {
  const auto isOpen = [&](Side side) {
    const Cell next = cell.beside(side);
    return level_.contains(next.row, next.column) && wallAt(next) != wall && !isGround(design_.at(next));
  };
  return {isOpen(Side::top), isOpen(Side::right), isOpen(Side::bottom), isOpen(Side::left)};
}

std::string LevelScenery::caveWallCode(Cell cell) const {
  const BackTile tile = backTileFor(openSidesOfWall(SceneryLetter::caveWall, cell));
  if (chapterNum_ != 1) return numbered("block_back", static_cast<int>(tile));
  if (tile == BackTile::filler && !isGround(design_.at(cell))) {
    const bool leavesDownwards = design_.exitSide(levelNum_) == Side::bottom;
    if (leavesDownwards && cell.row == level_.rows()) return "ch1_back_exit_bot";
    if (!leavesDownwards && design_.at(cell) == MapLetter::gate) return "block_back_exit_right";
  }
  return numbered("ch1_back_", static_cast<int>(tile));
}

std::string LevelScenery::innerWallCode(Cell cell) const {
  const OpenSides open = openSidesOfWall(SceneryLetter::innerWall, cell);
  if (open.top) return open.left ? "space_back1_left_half" : "space_back6";
  if (open.bottom) return "space_back1_bot";
  if (open.left) return "space_back1_left";
  if (open.right) return "space_back1_right";
  return numbered("space_back", std::max(1, Dice(level_, cell, ';').between(-4, 5)));  // mostly the plain panel
}

// The swamp's creatures that never leave their place have stained the soil under them.
bool LevelScenery::isStained(Cell cell) const {
  const MapLetter above = level_.at(cell.row - 1, cell.column);
  const bool staysPut = above == MapLetter::gooMonster || (level_.properties.isRunner && elevatorHeight(above) > 0);
  return chapterNum_ == kSwampChapter && staysPut && level_.at(cell.row, cell.column) == MapLetter::soil;
}

CellScenery LevelScenery::at(int row, int column) const {
  using enum SceneryLetter;
  const Cell cell{row, column, levelNum_};
  const SceneryLetter letter = letterAt(cell);
  Dice dice(level_, cell, 's');
  CellScenery scenery;
  if (hasWall(caveWall, cell)) scenery.behind.push_back({caveWallCode(cell)});
  if (hasWall(innerWall, cell)) scenery.behind.push_back({innerWallCode(cell)});
  if (const std::optional<Element> underside = undersideOf(design_, chapterNum_, cell)) {
    scenery.inFront.push_back(*underside);
  }
  if (isStained(cell)) scenery.inFront.push_back({"ch3_patch_9_high"});
  switch (letter) {
    case patch:
    case drip:
    case bush: scenery.inFront.push_back({chooseCode(letter, chapterNum_, dice)}); break;
    case eye: scenery.inFront.push_back(makeEye(dice)); break;
    case hole:
      scenery.inFront.push_back(chapterNum_ == kSwampChapter ? makeHole(dice)
                                                             : Element{chooseCode(letter, chapterNum_, dice)});
      break;
    case drippingHole:
      if (chapterNum_ == kSwampChapter) scenery.inFront.push_back(makeHole(dice));
      scenery.inFront.push_back({numbered("ch", chapterNum_) + "_drop_4"});
      break;
    case hullDetail:
      scenery.inFront.push_back({hullDetailCode(chapterNum_, openSidesOfGround(design_, cell), dice)});
      break;
    case puddle: scenery.inFront.push_back({"ch3_drop1"}); break;
    case fog: scenery.behind.push_back({"ch1_fog"}); break;
    case blackMonster: scenery.behind.push_back({"blackMonster"}); break;
    case giantLegs: scenery.behind.push_back({"bigFoot"}); break;
    case flower:
    case grass: scenery.plant = chooseCode(letter, chapterNum_, dice); break;
    case darkFlower: scenery.plant = chooseCode(flower, chapterNum_, dice) + "_dark"; break;
    case trunk: scenery.trunk = chooseCode(letter, chapterNum_, dice); break;
    default: break;
  }
  return scenery;
}

}  // namespace bw
