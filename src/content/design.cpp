/*
 * Reads a chapter's text line by line into levels and places them on one grid of cells. A line
 * starting with runner or puzzle opens a level, and the lines after it add to the level opened
 * last. Once the text is read, sizes are derived and each level gets an origin relative to the
 * first. The difference between two origins then turns a cell of one level into a cell of its
 * neighbour. Rows, columns and level numbers count from 1, so indexing a vector subtracts one.
 */
#include "content/design.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace bw {
namespace {

// Columns past the ninth are dummies: they can be read, but they do not push the next level
// further to the right.
constexpr int kOwnColumns = 9;
constexpr int kUsualRows = 7;

using Words = std::istringstream;

std::string nextWord(Words& words) {
  std::string word;
  words >> word;
  return word;
}

int parseNumber(std::string_view word) {
  int number = 0;
  const char* const end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, number);
  // The whole word has to be the number: 12x, +3 and an empty word are refused, while -2 passes.
  if (result.ec != std::errc{} || result.ptr != end) throw DesignError("'" + std::string(word) + "' is not a number");
  return number;
}

Cell parseCell(std::string_view word) {
  const std::size_t comma = word.find(',');
  if (comma == std::string_view::npos) throw DesignError("a cell is written row,column");
  return {parseNumber(word.substr(0, comma)), parseNumber(word.substr(comma + 1))};
}

Side parseSide(std::string_view word) {
  if (word == "right") return Side::right;
  if (word == "bottom") return Side::bottom;
  throw DesignError("a level's side is right or bottom");
}

LevelProperties parseProperties(bool isRunner, Words& words) {
  LevelProperties properties{.side = Side::right, .isRunner = isRunner};
  for (std::string name; words >> name;) {
    // A name without a value yields an empty word here, which the parsers below refuse.
    const std::string value = nextWord(words);
    if (name == "side") {
      properties.side = parseSide(value);
    } else if (name == "offset") {
      properties.offset = parseNumber(value);
    } else if (name == "start") {
      properties.charInitCell = parseCell(value);
    } else {
      throw DesignError("unknown property '" + name + "'");
    }
  }
  return properties;
}

void requireLetters(std::string_view row, std::string_view known) {
  const std::size_t stranger = row.find_first_not_of(known);
  if (stranger != std::string_view::npos) throw DesignError(std::string("unknown letter '") + row[stranger] + "'");
}

void addScatter(LevelDesign& level, Words& words) {
  for (std::string letter; words >> letter;) {
    if (letter.size() != 1) throw DesignError("scatter takes pairs of a letter and a count");
    requireLetters(letter, kSceneryLetters);
    level.scatter.push_back({static_cast<SceneryLetter>(letter[0]), parseNumber(nextWord(words))});
  }
}

void addMoves(LevelDesign& level, Words& words) {
  std::string moves;
  std::getline(words >> std::ws, moves);
  // Further moves lines are appended, so two of them become one text joined by a semicolon.
  level.moves += (level.moves.empty() ? "" : "; ") + moves;
}

void addRow(LevelDesign& level, const std::string& map, std::string scenery) {
  if (scenery.empty()) scenery.assign(map.size(), static_cast<char>(SceneryLetter::none));
  requireLetters(map, kMapLetters);
  requireLetters(scenery, kSceneryLetters);
  // Pushed before the check so that front() exists; the first row is then compared with itself.
  level.map.push_back(map);
  if (map.size() != level.map.front().size() || scenery.size() != map.size()) {
    throw DesignError("the rows of a level differ in length");
  }
  level.scenery.push_back(std::move(scenery));
}

void readLine(std::vector<LevelDesign>& levels, const std::string& line) {
  // Without a comment, find gives npos and substr keeps the whole line.
  Words words(line.substr(0, line.find("//")));
  const std::string first = nextWord(words);
  if (first.empty()) return;
  if (first == "runner" || first == "puzzle") {
    levels.push_back({.properties = parseProperties(first == "runner", words)});
  } else if (levels.empty()) {
    throw DesignError("a level starts with runner or puzzle");
  } else if (first == "scatter") {
    addScatter(levels.back(), words);
  } else if (first == "moves") {
    addMoves(levels.back(), words);
  } else {
    addRow(levels.back(), first, nextWord(words));
  }
}

// A runner states its size only where it is not the usual one.
void deriveSize(LevelDesign& level) {
  // Has to come first, since width() reads the first row.
  if (level.map.empty()) throw DesignError("a level has no rows");
  if (!level.properties.isRunner) return;
  if (level.width() != kOwnColumns) level.properties.numColumns = level.width();
  if (level.rows() != kUsualRows) level.properties.numRows = level.rows();
}

}  // namespace

int LevelDesign::columns() const {
  return std::min(width(), kOwnColumns);
}

MapLetter LevelDesign::at(int row, int column) const {
  return contains(row, column) ? static_cast<MapLetter>(map[row - 1][column - 1]) : MapLetter::nowhere;
}

std::vector<Cell> LevelDesign::cellsWith(MapLetter letter) const {
  std::vector<Cell> cells;
  for (int row = 1; row <= rows(); ++row) {
    for (int column = 1; column <= width(); ++column) {
      if (at(row, column) == letter) cells.push_back({row, column});
    }
  }
  return cells;
}

Design::Design(std::string_view text) {
  std::istringstream lines{std::string(text)};
  int lineNum = 1;
  for (std::string line; std::getline(lines, line); ++lineNum) {
    try {
      readLine(levels_, line);
    } catch (const DesignError& error) {
      // Lines count from 1, blank ones included. Errors from deriveSize arise after this loop and
      // carry no line number.
      throw DesignError("line " + std::to_string(lineNum) + ": " + error.what());
    }
  }
  for (LevelDesign& level : levels_) deriveSize(level);
  // Needs deriveSize to have refused levels without rows, because columns() looks at the first
  // row.
  layOut();
}

void Design::layOut() {
  Cell origin;
  const LevelDesign* previous = nullptr;
  for (const LevelDesign& level : levels_) {
    if (previous) {
      const bool beside = level.properties.side == Side::right;
      // The offset shifts a level along the edge it shares with the one before. A level 12 columns
      // wide moves a next one on its right by 9, so that one overlaps its three dummy columns
      // where their rows meet.
      origin.row += beside ? level.properties.offset : previous->rows();
      origin.column += beside ? previous->columns() : level.properties.offset;
    }
    origins_.push_back(origin);
    previous = &level;
  }
}

Side Design::exitSide(int levelNum) const {
  // A level's side tells where it joins the one before it, so the exit is read from the next
  // level.
  return levelNum < numLevels() ? level(levelNum + 1).properties.side : Side::right;
}

std::optional<Cell> Design::locate(Cell cell) const {
  // Throws std::out_of_range for a level number outside the design, such as the 0 in cells from
  // cellsWith; set the number before calling.
  const Cell& from = origins_.at(cell.levelNum - 1);
  // Only the neighbours touch a level. The next one comes first, since it hides any dummy columns in its place.
  for (const int levelNum : {cell.levelNum + 1, cell.levelNum, cell.levelNum - 1}) {
    if (levelNum < 1 || levelNum > numLevels()) continue;
    const Cell& to = origins_[levelNum - 1];
    // If level 2 lies 9 columns to the right of level 1 with no offset, column 10 of level 1
    // becomes column 1 of level 2, and column 0 of level 2 becomes column 9 of level 1.
    const Cell there{cell.row + from.row - to.row, cell.column + from.column - to.column, levelNum};
    if (level(levelNum).contains(there.row, there.column)) return there;
  }
  return std::nullopt;
}

MapLetter Design::at(Cell cell) const {
  const std::optional<Cell> found = locate(cell);
  return found ? level(found->levelNum).at(found->row, found->column) : MapLetter::nowhere;
}

}  // namespace bw
