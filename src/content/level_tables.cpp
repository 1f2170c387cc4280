/*
 * Turns the design text of a chapter into its table. buildTable hands the text to a TableBuilder,
 * which parses it once and then walks the levels, collecting bubbles and, if a grid is wanted,
 * grid cells, trunks and plants. The block and scenery code supplies element names, which become
 * entries through ElementCodes. codeGrid follows the same path but stops at the names; both go
 * through elementsOf, so a cell's elements have the same order in each.
 */
#include "content/level_tables.h"

#include <utility>

#include "content/block_codes.h"
#include "content/dice.h"
#include "content/element_codes.h"
#include "content/scenery.h"

namespace bw {
namespace {

// The order is part of the result: what stands behind, then the block, then what lies in front. A
// cell whose block code is empty adds no block element.
std::vector<Element> elementsOf(const Design& design, int chapterNum, Cell cell, const CellScenery& scenery) {
  std::vector<Element> elements = scenery.behind;
  if (std::string code = blockCode(design, chapterNum, cell); !code.empty()) elements.push_back({std::move(code)});
  elements.insert(elements.end(), scenery.inFront.begin(), scenery.inFront.end());
  return elements;
}

// Turns one design into a chapter table.
class TableBuilder {
 public:
  TableBuilder(const TableRequest& request, std::string_view text) : request_(request), design_(text) {
    // Without a first grid level no codes are needed, and build() then fills in only properties
    // and bubbles.
    if (request.firstGridLevel) codes_.emplace(request.chapterNum, request.lowResolution);
  }

  // Needs an expiring builder because it moves the finished table out. A level is pushed before
  // its grid is made, since addGridAndScenery writes to table_.levels.back().
  ChapterTable build() && {
    for (int levelNum = 1; levelNum <= design_.numLevels(); ++levelNum) {
      table_.levels.push_back({.properties = design_.level(levelNum).properties});
      addBubbles(levelNum);
      try {
        if (codes_) addGridAndScenery(levelNum);
      } catch (const DesignError& error) {
        throw DesignError("level " + std::to_string(levelNum) + ": " + error.what());
      }
    }
    return std::move(table_);
  }

 private:
  void addBubbles(int levelNum) {
    const LevelDesign& level = design_.level(levelNum);
    const BubbleKind big = request_.chapterNum % 2 == 1 ? BubbleKind::bigStar : BubbleKind::bigHeart;
    for (int row = 1; row <= level.rows(); ++row) {
      for (int column = 1; column <= level.width(); ++column) {
        const MapLetter letter = level.at(row, column);
        if (!isBubble(letter)) continue;
        const BubbleKind small = letter == MapLetter::star ? BubbleKind::star : BubbleKind::heart;
        // The big bubble depends on the chapter: a star in chapter 3, a heart in chapter 4.
        // `small` comes out as a heart for it too, but is not used then.
        table_.possibleSweets.push_back({levelNum, row, column, letter == MapLetter::bigBubble ? big : small});
      }
    }
  }

  // Back structures are wanted for every level, since those of levels left behind still show in the distance.
  void addGridAndScenery(int levelNum) {
    const LevelDesign& level = design_.level(levelNum);
    const LevelScenery levelScenery(design_, request_.chapterNum, levelNum);
    // With a first grid level of 3, levels 1 and 2 keep an empty grid but still add their trunks
    // and plants.
    const bool wantsGrid = levelNum >= request_.firstGridLevel;
    Grid& grid = table_.levels.back().grid;
    for (int row = 1; row <= level.rows(); ++row) {
      if (wantsGrid) grid.emplace_back();
      for (int column = 1; column <= level.width(); ++column) {
        const Cell cell{row, column, levelNum};
        const CellScenery scenery = levelScenery.at(row, column);
        if (!scenery.trunk.empty()) addTrunk(cell, scenery.trunk);
        if (!scenery.plant.empty()) addPlant(cell, scenery.plant);
        if (wantsGrid) grid.back().push_back(entriesOf(cell, scenery));
      }
    }
  }

  GridCell entriesOf(Cell cell, const CellScenery& scenery) const {
    GridCell entries;
    for (const Element& element : elementsOf(design_, request_.chapterNum, cell, scenery)) {
      entries.push_back(element.writtenOut ? *element.writtenOut : entryOf(element.name));
    }
    return entries;
  }

  // The reference points into codes_, so a caller that wants to vary the entry must copy it first,
  // as addPlant does.
  const ElementEntry& entryOf(const std::string& code) const {
    const ElementEntry* entry = codes_ ? codes_->find(code) : nullptr;
    if (!entry) throw DesignError("the chapter has no code " + code);
    return *entry;
  }

  void addTrunk(Cell cell, const std::string& sid) {
    table_.backLevel1.push_back(
        {cell.levelNum, sid, cell.column * kCellSize - kHalfCell, cell.row * kCellSize - kHalfCell});
  }

  // A plant is rooted a little way into the ground under its cell, and no two are quite alike.
  void addPlant(Cell cell, const std::string& code) {
    constexpr double kRootY = kHalfCell + 12;
    Dice dice(design_.level(cell.levelNum), cell, 'Y');
    ElementEntry entry = entryOf(code);
    // The order of the throws matters: swapping this one with the next would change the size and
    // place of existing plants.
    entry.sc = dice.between(70, 100) / 100.0;
    entry.offX = dice.between(-30, 30);
    // The part of the picture below its anchor is (1 - anchorY) of the scaled height. With anchorY
    // 0.18 and scale 0.8 the anchor is raised by 0.656 * kFlowerHeight, which brings the foot to
    // kRootY.
    entry.offY = kRootY - (1 - entry.anchorY) * kFlowerHeight * entry.sc;  // grass is anchored at its foot
    table_.ornamentsCustomPos.push_back({cell, std::move(entry)});
  }

  TableRequest request_;
  Design design_;
  std::optional<ElementCodes> codes_;
  ChapterTable table_;
};

}  // namespace

ChapterTable buildTable(const TableRequest& request) {
  return buildTable(request, designText(request.chapterNum, request.difficultyMode));
}

ChapterTable buildTable(const TableRequest& request, std::string_view designText) {
  return TableBuilder(request, designText).build();
}

// The returned view refers to text compiled into the program, so it stays valid for the whole run.
std::string_view designText(int chapterNum, Difficulty mode) {
  struct File {
    std::string_view name;
    std::string_view text;
  };
  static constexpr File kFiles[] = {
#include "content/design_texts.inc"
  };
  const std::string name = numbered("chapter", chapterNum) + "_" + std::string(toString(mode));
  for (const File& file : kFiles) {
    if (file.name == name) return file.text;
  }
  throw DesignError("there is no design " + name);
}

// Names are not looked up in ElementCodes, so a code that the chapter lacks passes here, while
// building the grid in buildTable throws. Trunks and plants are kept outside the cells and do not
// appear.
CodeGrid codeGrid(const Design& design, int chapterNum, int levelNum) {
  const LevelDesign& level = design.level(levelNum);
  const LevelScenery scenery(design, chapterNum, levelNum);
  CodeGrid grid(level.rows());
  for (int row = 1; row <= level.rows(); ++row) {
    for (int column = 1; column <= level.width(); ++column) {
      std::vector<std::string>& names = grid[row - 1].emplace_back();
      for (const Element& element : elementsOf(design, chapterNum, {row, column, levelNum}, scenery.at(row, column))) {
        names.push_back(element.name);
      }
    }
  }
  return grid;
}

}  // namespace bw
