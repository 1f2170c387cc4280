/*
 * Works out what can be done in a level by trying it: every candidate move is played on a copy of
 * a Position, which then settles, and the resulting state and trace are kept as a Step. listSteps
 * gathers these for one state, with StepLister handling the moves of a single piece. playOut calls
 * it again after each move, so a stored move counts as playable only if it turns up in that list.
 */
#include "leveltool/rules.h"

#include <algorithm>

namespace bw::leveltool {
namespace {

// Collects the moves of one piece.
class StepLister {
 public:
  StepLister(const Position& start, int index, std::vector<Step>& steps)
      : start_(start), piece_(start.state().pieces[index]), index_(index), steps_(steps) {}

  // One position travels on column by column, while release settles a copy, so no target disturbs
  // the next. From column 3 with direction 1 the targets are 4, 5 and so on until stepSideways
  // refuses. A step after which the piece is no longer held is still listed, but is the last.
  void addDrags(int direction) {
    Position position = start_;
    for (int column = piece_.column + direction; position.stepSideways(index_, direction); column += direction) {
      release(position, Action::drag, column);
      if (!position.isStillHeld(index_)) break;
    }
  }

  void addBite() {
    Position position = start_;
    if (position.biteDown(index_)) release(position, Action::biteDown, 0);
  }

  void addLifts(int direction) {
    Position position = start_;
    for (int height = piece_.height + direction; position.stepHead(index_, direction); height += direction) {
      release(position, Action::lift, height);
    }
  }

 private:
  // Takes the position by value, because the caller goes on from the unsettled one. The move names
  // the piece by the cell it had before the move.
  void release(Position position, Action action, int target) {
    if (!position.settle()) return;
    const Move move{piece_.kind, piece_.row, piece_.column, action, target};
    steps_.push_back({move, index_, position.state(), position.trace()});
  }

  const Position& start_;
  Piece piece_;
  int index_;
  std::vector<Step>& steps_;
};

}  // namespace

// Piece 0 is the character; the other pieces stay as written.
Step letGoIn(const Board& board, Cell cell) {
  State state = board.written;
  state.pieces[0].row = static_cast<std::int8_t>(cell.row);
  state.pieces[0].column = static_cast<std::int8_t>(cell.column);
  Position position(board, state, Caution::bold);
  position.settle();
  return {.after = position.state(), .trace = position.trace()};
}

State startState(const Board& board) {
  return letGoIn(board, {board.written.character().row, board.written.character().column}).after;
}

// The list is emptied even when play is over, so a finished state has no steps.
void listSteps(const Board& board, const State& state, Caution caution, std::vector<Step>& steps) {
  steps.clear();
  if (state.outcome != Outcome::playing) return;
  const Position start(board, state, caution);
  for (int row = 1; row <= board.rows && board.levers; ++row) {
    for (int column = 1; column <= board.columns; ++column) {
      if (!(board.levers & cellBit(row, column))) continue;
      Position position = start;
      position.throwLever();
      if (position.settle()) {
        steps.push_back({{PieceKind::lever, row, column, Action::flip, 0}, -1, position.state(), position.trace()});
      }
    }
  }
  for (int index = 0; index < kMaxPieces; ++index) {
    if (!start.canGrab(index)) continue;
    StepLister lister(start, index, steps);
    for (const int direction : {1, -1}) lister.addDrags(direction);
    const PieceKind kind = state.pieces[index].kind;
    if (kind == PieceKind::cheeseMonster) lister.addBite();
    if (kind != PieceKind::elevator) continue;
    for (const int direction : {1, -1}) lister.addLifts(direction);
  }
}

std::vector<Step> playOut(const Board& board, State state, const std::vector<Move>& moves) {
  std::vector<Step> played;
  std::vector<Step> steps;
  for (const Move& move : moves) {
    listSteps(board, state, Caution::careful, steps);
    const auto step = std::find_if(steps.begin(), steps.end(), [&](const Step& each) { return each.move == move; });
    if (step == steps.end()) throw DesignError("'" + toString(move) + "' cannot be played");
    played.push_back(*step);
    state = step->after;
  }
  return played;
}

}  // namespace bw::leveltool
