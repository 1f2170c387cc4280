/*
 * Judges a design level by level and writes the solver's moves into its text. One Reviewer goes
 * through the levels in ascending order, because it carries the character's arrival and the tubes
 * ridden so far from one level to the next. Faults gather in the level's LevelReview, and a
 * DesignError thrown by its board or its solving becomes one more of them. annotate runs the whole
 * review first, then copies the text and replaces the moves of the levels that keepsItsMoves turns
 * down.
 */
#include "leveltool/review.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "leveltool/layout_rules.h"
#include "leveltool/route.h"
#include "leveltool/search.h"

namespace bw::leveltool {
namespace {

std::string toString(Cell cell) {
  return std::to_string(cell.row) + "," + std::to_string(cell.column);
}

std::size_t countTubePieces(const LevelDesign& level) {
  std::size_t count = 0;
  for (const std::string& row : level.map) {
    count += std::count_if(row.begin(), row.end(), [](char c) { return tubeExit(static_cast<MapLetter>(c)); });
  }
  return count;
}

// Walks a design level by level, carrying along where the character arrives.
class Reviewer {
 public:
  // The walk begins as if the character had arrived in level 1's start cell. This reads level 1 at
  // once, so review turns away an empty design beforehand.
  explicit Reviewer(const Design& design) : design_(design) {
    const Cell start = design.level(1).properties.charInitCell;
    arrival_ = {.cell = {start.row, start.column, 1}};
  }

  LevelReview next(int levelNum) {
    const bool isRunner = design_.level(levelNum).properties.isRunner;
    // A runner takes no number from the puzzles: puzzle, runner, puzzle get 1, 0 and 2.
    review_ = {.levelNum = levelNum, .puzzleNum = isRunner ? 0 : ++puzzles_};
    review_.faults = brokenLayoutRules(design_, levelNum);
    try {
      const Board board(design_, levelNum);
      if (!isRunner) {
        reviewPuzzle(board);
      } else if (arrivesHere()) {
        reviewRunner(board);
      } else if (arrival_ && board.bubbles) {
        fault("its bubbles cannot be reached from the tube");
      }
      checkTubesAreRidden();
    } catch (const DesignError& error) {
      fault(error.what());
    }
    return review_;
  }

 private:
  void fault(std::string text) { review_.faults.push_back(std::move(text)); }
  bool arrivesHere() const { return arrival_ && arrival_->cell.levelNum == review_.levelNum; }

  void reviewPuzzle(const Board& board) {
    if (arrivesHere()) {
      checkWayIn(board);
    } else if (arrival_ && arrival_->cell.levelNum > review_.levelNum) {
      fault("a tube carries the character past it");
    }
    const Step start{.after = startState(board)};
    // The comparison leaves out index 0, the character, and looks only at the other pieces.
    if (!std::equal(start.after.pieces.begin() + 1, start.after.pieces.end(), board.written.pieces.begin() + 1)) {
      fault("a piece does not rest where it is written");
    }
    solve(board, start);
    review_.walkable = shortestWay(board, start.after, Caution::bold, Movers::characterOnly).has_value();
    // Replaces the arrival that the checks above have read, so it has to come after them.
    for (const Cell gate : design_.level(review_.levelNum).cellsWith(MapLetter::gate)) leaveFrom(gate);
  }

  void checkWayIn(const Board& board) {
    const State arrived = letGoIn(board, arrival_->cell).after;
    // Caught here rather than in next, so that the rolling check and the rest of the puzzle's
    // review still run.
    try {
      approach(board, arrived);
    } catch (const DesignError& error) {
      fault(error.what());
    }
    // The push that a rolling character gets carries it into the second column.
    if (!arrival_->rolling) return;
    Position position(board, arrived, Caution::bold);
    // If the character cannot take the step, there is no roll to judge. Otherwise it is left to
    // settle, and ending in another row, say 6 after 5, counts as a fall.
    if (!position.stepSideways(0, 1) || !position.settle()) return;
    if (position.state().character().row != arrived.character().row) fault("the character rolls in and falls");
  }

  void reviewRunner(const Board& board) {
    const Survey found = solve(board, letGoIn(board, arrival_->cell));
    if (found.trap) fault("the character can be trapped at " + toString(*found.trap));
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        if (board.bubbles & ~found.bubblesInReach & cellBit(row, column)) {
          fault("the bubble at " + toString({row, column}) + " cannot be reached");
        }
      }
    }
    // With several ways out the walk still goes on, from the first of them.
    if (found.exits.size() > 1) fault("it has more than one way out");
    if (!found.exits.empty()) leaveFrom(found.exits.front());
  }

  // Stores the solution in review_ and hands the survey to the caller. Without a solution idle
  // stays 0, but the survey still runs, so a leak is reported as well.
  Survey solve(const Board& board, const Step& start) {
    if (const std::optional<std::vector<Step>> way = shortestWay(board, start.after, Caution::careful)) {
      for (const Step& step : *way) review_.solution.push_back(step.move);
      review_.idle = countIdle(board, *way);
    } else {
      fault("it has no solution");
    }
    Survey found = survey(board, start);
    if (found.leak) fault("'" + toString(*found.leak) + "' can leave the level");
    return found;
  }

  void leaveFrom(Cell exit) {
    // Cleared before arrivalAfter, which may throw: the later levels are then not judged by an
    // outdated arrival. After the last level it stays cleared.
    arrival_.reset();
    if (review_.levelNum == design_.numLevels()) return;
    arrival_ = arrivalAfter(design_, {exit.row, exit.column, review_.levelNum});
    ridden_.insert(ridden_.end(), arrival_->tube.begin(), arrival_->tube.end());
  }

  // Counts the cells of tubes from earlier levels too, since a tube may run through several
  // levels. With three tube pieces here and two of them ridden, the level gets a fault. This has
  // to follow leaveFrom, which adds the tube that starts in this level.
  void checkTubesAreRidden() {
    const auto isHere = [&](Cell cell) { return cell.levelNum == review_.levelNum; };
    const auto ridden = static_cast<std::size_t>(std::count_if(ridden_.begin(), ridden_.end(), isHere));
    if (ridden != countTubePieces(design_.level(review_.levelNum))) fault("a tube piece is not on the way");
  }

  const Design& design_;
  std::optional<Arrival> arrival_;  // absent after a level that has no way on
  std::vector<Cell> ridden_;
  int puzzles_ = 0;
  LevelReview review_;
};

// A puzzle keeps moves that still work, since they may have been chosen by hand. A runner's are always the solver's.
bool keepsItsMoves(const Design& design, int levelNum) {
  if (design.level(levelNum).properties.isRunner) return false;
  try {
    // playLeg throws unless the moves end in Outcome::through, so getting past this call is the
    // whole test.
    storedLeg(design, levelNum);
    return true;
  } catch (const DesignError&) {
    return false;
  }
}

std::string movesLines(const std::vector<Move>& moves) {
  constexpr std::size_t kMovesPerLine = 5;
  std::string lines;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    // Seven moves make a line of five and a line of two, each opening with "moves ". An empty list
    // gives an empty string.
    lines += (i % kMovesPerLine == 0 ? "moves " : "; ") + toString(moves[i]);
    if ((i + 1) % kMovesPerLine == 0 || i + 1 == moves.size()) lines += '\n';
  }
  return lines;
}

}  // namespace

std::vector<LevelReview> review(const Design& design) {
  if (design.numLevels() == 0) throw DesignError("the design has no levels");
  Reviewer reviewer(design);
  std::vector<LevelReview> reviews;
  for (int levelNum = 1; levelNum <= design.numLevels(); ++levelNum) reviews.push_back(reviewer.next(levelNum));
  return reviews;
}

std::string annotate(std::string_view text) {
  const Design design(text);
  const std::vector<LevelReview> reviews = review(design);
  std::string result;
  std::string pendingMoves;  // written at the blank line that ends their level
  bool replacing = false;
  int levelNum = 0;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    const bool startsLevel = line.starts_with("runner") || line.starts_with("puzzle");
    // The exchange empties the pending moves, so a second blank line does not write them again. A
    // level's first line writes them too, in case no blank line came before it.
    if (line.empty() || startsLevel) result += std::exchange(pendingMoves, {});
    if (startsLevel) {
      replacing = !keepsItsMoves(design, ++levelNum);
      if (replacing) pendingMoves = movesLines(reviews[levelNum - 1].solution);
    }
    if (!replacing || !line.starts_with("moves")) result += line + '\n';
  }
  // The last level may end without a blank line, which leaves its moves still pending.
  return result + pendingMoves;
}

}  // namespace bw::leveltool
