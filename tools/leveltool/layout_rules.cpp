/*
 * Tests the form of one level and returns a sentence for each rule it breaks, so an empty list
 * means that the rules tested here hold. brokenLayoutRules makes a LayoutCheck for a single call
 * of run(), which goes from size and place in the chain to the rules for a runner or a puzzle,
 * then to those for the last level. The checks write through require() into one list and none
 * stops the rest, so each must cope with a level that an earlier one has already faulted.
 */
#include "leveltool/layout_rules.h"

#include <algorithm>

#include "leveltool/board.h"

namespace bw::leveltool {
namespace {

// The texts of the rules spell this width out as 13 and do not follow the constant.
constexpr int kFullWidth = kColumns + kMaxDummyColumns;
constexpr int kRunnerRow = 6;  // the row that the character rolls along at both ends of a chapter

// Pairs of like small bubbles side by side or one above the other.
int likeNeighbours(const LevelDesign& level) {
  int pairs = 0;
  for (const MapLetter small : {MapLetter::star, MapLetter::heart}) {
    for (const Cell cell : level.cellsWith(small)) {
      // Looking only to the right and down counts each pair once: three stars in a row make two
      // pairs.
      if (level.at(cell.row, cell.column + 1) == small) ++pairs;
      if (level.at(cell.row + 1, cell.column) == small) ++pairs;
    }
  }
  return pairs;
}

// Holds one level against the rules.
class LayoutCheck {
 public:
  LayoutCheck(const Design& design, int levelNum)
      : design_(design), level_(design.level(levelNum)), properties_(level_.properties), levelNum_(levelNum) {}

  // Callable only on an object that is about to go, since it moves the list out.
  std::vector<std::string> run() && {
    checkSize();
    checkPlaceInChain();
    if (properties_.isRunner) {
      checkRunner();
    } else {
      checkPuzzle();
    }
    if (isLast()) checkChamber();
    return std::move(broken_);
  }

 private:
  // Notes the rule and goes on. Called in a loop it may add the same sentence again, as for two
  // goo monsters without air above them.
  void require(bool holds, const char* rule) {
    if (!holds) broken_.emplace_back(rule);
  }

  bool isLast() const { return levelNum_ == design_.numLevels(); }
  bool startsAt(int row, int column) const { return properties_.charInitCell.samePlace({row, column}); }
  std::size_t count(MapLetter letter) const { return level_.cellsWith(letter).size(); }

  // Stops at the first cell that fails. The columns run up to width(), so dummy columns are tested
  // too.
  template <typename Test>
  bool everyCell(Test test) const {
    for (int row = 1; row <= level_.rows(); ++row) {
      for (int column = 1; column <= level_.width(); ++column) {
        if (!test(Cell{row, column}, level_.at(row, column))) return false;
      }
    }
    return true;
  }

  void checkSize() {
    const int width = level_.width();
    require(level_.rows() == kRows, "a level has 7 rows");
    require(properties_.isRunner || width == kColumns || width == kFullWidth, "a puzzle is 9 or 13 wide");
    require(width <= kFullWidth && (width >= kColumns || levelNum_ == 2), "a runner is 9 to 13 wide, level 2 aside");
    require(width <= kColumns || isLast() || design_.exitSide(levelNum_) == Side::bottom,
            "only the last level and those above another have dummy columns");
    require(everyCell([](Cell cell, MapLetter letter) {
              const bool isCraft = letter == MapLetter::spacecraft || letter == MapLetter::spacecraftPart;
              return cell.column <= kColumns || letter == MapLetter::air || isGround(letter) || isCraft;
            }),
            "dummy columns hold only ground and ornaments");
  }

  void checkPlaceInChain() {
    // In a chapter of 10 levels these are 1, 2, 9 and 10.
    if (levelNum_ <= 2 || levelNum_ >= design_.numLevels() - 1) {
      require(properties_.isRunner, "a chapter starts and ends with two runners");
    }
    if (levelNum_ == 1) {
      require(level_.width() == kColumns && properties_.charInitCell.row == kRunnerRow,
              "level 1 is 9 wide and starts in row 6");
    } else if (levelNum_ == 2) {
      require(level_.width() >= 6 && level_.width() <= 8 && startsAt(kRunnerRow, 1),
              "level 2 is 6 to 8 wide and starts at 6,1");
    } else if (levelNum_ == 3) {
      // The puzzle lies lower by the offset, so its start moves up by as much: an offset of 2 asks
      // for row 4, which meets row 6 of the runners.
      const int offset = properties_.offset;
      require(!properties_.isRunner && properties_.side == Side::right && offset >= 1 && offset <= 3 &&
                  startsAt(kRunnerRow - offset, 1),
              "level 3 is a puzzle at the right, 1 to 3 rows lower, that starts level with the runners");
    } else if (!properties_.isRunner && !design_.level(levelNum_ - 1).properties.isRunner) {
      // This is level 4 or later, so there is a level before it to ask. A puzzle right after a
      // runner may lie on either side.
      require(properties_.side == Side::bottom, "a puzzle after a puzzle lies below it");
    }
  }

  void checkPuzzle() {
    const Cell start = properties_.charInitCell;
    require(level_.at(start.row, start.column) == MapLetter::air, "a puzzle starts in an air cell");
    require(count(MapLetter::key) == 1 && count(MapLetter::gate) == 1, "a puzzle holds one key and one gate");
    require(everyCell([](Cell, MapLetter letter) { return !isBubble(letter); }), "bubbles lie only in runners");
    for (const Cell goo : level_.cellsWith(MapLetter::gooMonster)) {
      require(level_.at(goo.row - 1, goo.column) == MapLetter::air, "a goo monster has air above it");
    }
    for (const Cell gate : level_.cellsWith(MapLetter::gate)) {
      if (design_.exitSide(levelNum_) == Side::right) {
        require(gate.column >= kColumns - 1, "a side gate stands in column 8 or 9");
      } else {
        require(gate.row >= kRows - 2, "a bottom gate stands in row 5, 6 or 7");
      }
    }
  }

  void checkRunner() {
    require(count(MapLetter::key) + count(MapLetter::gate) == 0, "a runner holds no key and no gate");
    require(count(MapLetter::cheese) + count(MapLetter::gooMonster) == 0, "a runner holds no cheese and no goo");
    require(count(MapLetter::bigBubble) <= 1, "a level holds at most one big bubble");

    // One slip in the pattern, a pair of like neighbours, passes in a whole chapter.
    const int here = likeNeighbours(level_);
    int elsewhere = 0;
    for (int other = 1; other <= design_.numLevels(); ++other) {
      if (other != levelNum_) elsewhere += likeNeighbours(design_.level(other));
    }
    // One pair in each of two runners faults both, as each finds the other's. Two pairs in one
    // runner fault that one alone, since a level without pairs passes whatever the others hold.
    require(here == 0 || (here == 1 && elsewhere == 0), "small bubbles alternate, but for one pair in a chapter");
  }

  void checkChamber() {
    require(level_.width() == kFullWidth && startsAt(kRunnerRow, 1), "the last level is 13 wide and starts at 6,1");
    require(everyCell([](Cell cell, MapLetter letter) {
              if (cell.row == kRows) return isGround(letter);
              if (cell.row != kRunnerRow || cell.column > 5) return letter == MapLetter::air;
              // Both comparisons must agree: column 5 takes the big bubble and no other, columns 1
              // to 4 take any bubble but the big one.
              return isBubble(letter) && (letter == MapLetter::bigBubble) == (cell.column == 5);
            }),
            "the last level is a bare floor with four small bubbles and the big one");

    // Over its floor the level holds one or two ornaments. Plants and trunks stand outside the grid, and what is
    // scattered in the ground lies in the floor.
    const auto isOrnament = [](SceneryLetter letter) {
      using enum SceneryLetter;
      return letter != none && letter != flower && letter != darkFlower && letter != grass && letter != trunk;
    };
    const auto liesInTheGround = [](SceneryLetter letter) {
      using enum SceneryLetter;
      return letter == patch || letter == eye || letter == hole || letter == drippingHole || letter == hullDetail;
    };
    int ornaments = 0;
    // Covers rows 1 to 6 at most, as row 7 is the floor. A level of 5 rows, already faulted by
    // checkSize, ends the loop at 5, so no scenery beyond its rows is read.
    for (int row = 1; row < std::min(kRows, level_.rows() + 1); ++row) {
      const std::string& letters = level_.scenery[row - 1];
      ornaments += static_cast<int>(std::count_if(
          letters.begin(), letters.end(), [&](char letter) { return isOrnament(static_cast<SceneryLetter>(letter)); }));
    }
    for (const Scatter& wanted : level_.scatter) {
      // An entry weighs by its count: one ornament in the grid and an entry of 2 make 3, which
      // breaks the rule.
      if (isOrnament(wanted.letter) && !liesInTheGround(wanted.letter)) ornaments += wanted.count;
    }
    require(ornaments <= 2, "the last level shows at most two ornaments over its floor");
  }

  // The design must outlive the check, which keeps only references. level_ has to stay declared
  // before properties_, which is initialised from it.
  const Design& design_;
  const LevelDesign& level_;
  const LevelProperties& properties_;
  int levelNum_;
  std::vector<std::string> broken_;
};

}  // namespace

std::vector<std::string> brokenLayoutRules(const Design& design, int levelNum) {
  return LayoutCheck(design, levelNum).run();
}

}  // namespace bw::leveltool
