#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "level/model/level_table.h"
#include "platform/core/geometry.h"

namespace bw {

// A level of the chapter being played: its grid, its checked properties and its place in the chapter's plane. The
// default value is how a level that does not exist reads.
struct LevelRecord {
  Grid grid;
  bool isRunner = false;
  std::optional<Side> side;  // where it is attached to the level before
  int offset = 0;
  int numRows = 0;
  int numColumns = 0;  // without the dummy columns, which lie beyond endPoint
  int dummyColumns = 0;
  Cell charInitCell{3, 3};
  std::optional<Cell> exitCell;  // the gate of a loaded puzzle
  Vec2 startPoint;               // top-left corner
  Vec2 endPoint;                 // bottom-right corner
  Side pinX = Side::right;       // the screen edge that the camera aligns the nine columns to
  bool isEmpty = true;           // the grid is not loaded, or no longer
  bool onlyForBoundaries = false;

  Bounds bounds() const { return {startPoint.x, startPoint.y, endPoint.x, endPoint.y}; }
  bool isAttachedSideways() const { return side && isSideways(*side); }
  bool isAttachedVertically() const { return side && !isSideways(*side); }
};

// Receives the faults found in level data. None of them stops loading: a default takes the faulty value's place.
using FaultReport = std::function<void(const std::string&)>;

struct LevelContext {
  int levelNum = 1;
  bool willLoad = true;
  bool onlyForBoundaries = false;
};

// Checks a design and derives all of its record but the place in the plane.
LevelRecord setLevelProperties(LevelTable table, LevelContext context, const FaultReport& report);

// Places a level against the one before, which must have been placed, settles its camera edge and its dummy
// columns, and puts a blocker above each goo monster.
void validateLevelDataOnCreation(std::vector<LevelRecord>& levels, int levelNum, const FaultReport& report);

}  // namespace bw
