#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/design.h"
#include "content/tile_legend.h"

namespace bw {

// One element of a cell: a code of the dictionary, or an eye or a hole, which are written out in the cell itself.
struct Element {
  std::string name;  // the code, or the `sid` of the entry written out
  std::optional<ElementEntry> writtenOut;
};

// What one cell's scenery letter comes to.
struct CellScenery {
  std::vector<Element> behind;  // created before the cell's block
  std::vector<Element> inFront;
  std::string plant;  // code of a flower or tuft, which is placed beside the grid; empty for none
  std::string trunk;  // frame of a back structure; empty for none
};

// The scenery of one level: the letters written beside its map, and the scattered ones given their cells.
class LevelScenery {
 public:
  // Throws DesignError when the level has no room for what it scatters, asks for a wall that its chapter has no
  // pictures for, or shows the inside of a spacecraft where no hull is.
  LevelScenery(const Design& design, int chapterNum, int levelNum);

  CellScenery at(int row, int column) const;

 private:
  void requireCraftAroundInnerWalls() const;
  void scatter(const Scatter& wanted);
  bool suits(SceneryLetter letter, Cell cell) const;
  int crowding(SceneryLetter letter, Cell cell) const;
  SceneryLetter letterAt(Cell cell) const;
  SceneryLetter wallAt(Cell cell) const;
  bool hasWall(SceneryLetter wall, Cell cell) const;
  OpenSides openSidesOfWall(SceneryLetter wall, Cell cell) const;
  std::string caveWallCode(Cell cell) const;
  std::string innerWallCode(Cell cell) const;
  bool isStained(Cell cell) const;

  const Design& design_;
  const LevelDesign& level_;
  int chapterNum_;
  int levelNum_;
  std::vector<std::string> letters_;  // what decorates each cell
  std::vector<std::string> walls_;    // what stands behind it
};

}  // namespace bw
