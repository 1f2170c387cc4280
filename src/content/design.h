#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/letters.h"
#include "level/model/level_table.h"

namespace bw {

// A design's text is not well formed, or asks for something that its chapter does not have.
class DesignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Scenery whose places are left to chance (the same chance every time).
struct Scatter {
  SceneryLetter letter = SceneryLetter::none;
  int count = 0;
};

// One level as it is written.
struct LevelDesign {
  LevelProperties properties;
  std::vector<std::string> map;      // rows of MapLetter, dummy columns included
  std::vector<std::string> scenery;  // rows of SceneryLetter, of the same size
  std::vector<Scatter> scatter;
  std::string moves;  // a way through the level, for the tools; the game does not read it

  int rows() const { return static_cast<int>(map.size()); }
  int width() const { return static_cast<int>(map.front().size()); }
  // The width without the dummy columns.
  int columns() const;
  bool contains(int row, int column) const { return row >= 1 && row <= rows() && column >= 1 && column <= width(); }
  MapLetter at(int row, int column) const;
  // Row by row, with level number 0.
  std::vector<Cell> cellsWith(MapLetter letter) const;
};

// A chapter in one difficulty: its levels, laid out in one plane.
class Design {
 public:
  // Throws DesignError.
  explicit Design(std::string_view text);

  int numLevels() const { return static_cast<int>(levels_.size()); }
  const LevelDesign& level(int levelNum) const { return levels_.at(levelNum - 1); }
  // Where the next level is attached; the last level counts as going on to the right.
  Side exitSide(int levelNum) const;

  // Gives a cell beyond its level's edge the address it has in the level that lies there.
  std::optional<Cell> locate(Cell cell) const;
  // Looks beyond the level's edge too.
  MapLetter at(Cell cell) const;

 private:
  void layOut();

  std::vector<LevelDesign> levels_;
  std::vector<Cell> origins_;  // each level's shift from level 1, in cells
};

}  // namespace bw
