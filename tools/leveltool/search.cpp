/*
 * Searches the states that moves can lead to, breadth first, to find a shortest way or to survey
 * what can happen in a level. StateList numbers the states as they are found, and the searches
 * keep their own vectors, links or inflows, under the same numbers, with the start at 0.
 * shortestWay follows its links back from the end, while survey collects every move first and then
 * works backwards from the states that got through.
 */
#include "leveltool/search.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace bw::leveltool {
namespace {

// The states found so far, in the order of finding: a breadth-first search walks it as its queue.
class StateList {
 public:
  explicit StateList(const State& start) { add(start); }

  int size() const { return static_cast<int>(states_.size()); }
  // The reference holds only until add stores another state, as the vector may move. The searches
  // finish with it in listSteps before they add.
  const State& operator[](int place) const { return states_[place]; }

  // Answers the state's place, old or new.
  int add(const State& state) {
    // size() is read before the state is stored, so it is the index the state will get: with three
    // states held, a new one gets 3 and a known one keeps its number.
    const auto added = places_.try_emplace(state, size());
    if (added.second) states_.push_back(state);
    return added.first->second;
  }

 private:
  std::vector<State> states_;
  std::unordered_map<State, int, StateHash> places_;
};

struct Link {
  int from = 0;
  Step step;
};

// If state 5 came from 2 and 2 from 0, this collects the steps into 5 and 2, then turns them
// round. Place 0 has no step and ends the walk.
std::vector<Step> wayBack(const std::vector<Link>& links, int place) {
  std::vector<Step> way;
  for (; place > 0; place = links[place].from) way.push_back(links[place].step);
  std::reverse(way.begin(), way.end());
  return way;
}

struct Inflow {
  int from = 0;
  CellSet characterCells = 0;
};

// A bubble is wider than its cell, so the character also takes those in the columns beside it.
CellSet withSideNeighbours(CellSet cells) {
  // Tests the original set, not the widened one; otherwise a cell added in column 4 would add
  // column 5 in turn, and so on along the row.
  CellSet widened = cells;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (cells & cellBit(row, column)) widened |= cellBit(row, column - 1) | cellBit(row, column + 1);
    }
  }
  return widened;
}

Cell characterCell(const State& state) {
  return {state.character().row, state.character().column};
}

// Walks back from the ends to find the states that still lead to one, and the cells passed on the way.
void surveyWaysThrough(const Board& board, const StateList& states, const std::vector<std::vector<Inflow>>& inflows,
                       CellSet passed, Survey& result) {
  std::vector<bool> getsThrough(states.size());
  std::vector<int> open;
  for (int place = 0; place < states.size(); ++place) {
    if (states[place].outcome != Outcome::through) continue;
    getsThrough[place] = true;
    open.push_back(place);
    const Cell exit = characterCell(states[place]);
    if (std::find(result.exits.begin(), result.exits.end(), exit) == result.exits.end()) result.exits.push_back(exit);
  }
  // A state is marked when it is pushed, so it is handled once even where moves lead round in a
  // circle.
  while (!open.empty()) {
    const int place = open.back();
    open.pop_back();
    for (const Inflow& inflow : inflows[place]) {
      passed |= inflow.characterCells;
      if (!getsThrough[inflow.from]) open.push_back(inflow.from);
      getsThrough[inflow.from] = true;
    }
  }
  for (int place = 0; place < states.size() && !result.trap; ++place) {
    if (!getsThrough[place] && states[place].outcome != Outcome::leaked) result.trap = characterCell(states[place]);
  }
  result.bubblesInReach = board.bubbles & withSideNeighbours(passed);
}

}  // namespace

std::optional<std::vector<Step>> shortestWay(const Board& board, const State& start, Caution caution, Movers movers) {
  if (start.outcome == Outcome::through) return std::vector<Step>{};
  StateList states(start);
  std::vector<Link> links(1);  // how each state was first reached
  std::vector<Step> steps;
  for (int place = 0; place < states.size(); ++place) {
    listSteps(board, states[place], caution, steps);
    for (const Step& step : steps) {
      if (movers == Movers::characterOnly && step.move.kind != PieceKind::character) continue;
      const int found = states.add(step.after);
      // links has one entry for each known state, so a smaller number means the state was reached
      // before, by a way at least as short.
      if (found < static_cast<int>(links.size())) continue;
      links.push_back({place, step});
      if (step.after.outcome == Outcome::through) return wayBack(links, found);
    }
  }
  return std::nullopt;
}

Survey survey(const Board& board, const Step& arrival) {
  Survey result;
  StateList states(arrival.after);
  std::vector<std::vector<Inflow>> inflows(1);
  std::vector<Step> steps;
  for (int place = 0; place < states.size(); ++place) {
    listSteps(board, states[place], Caution::bold, steps);
    for (const Step& step : steps) {
      if (step.after.outcome == Outcome::leaked) result.leak = step.move;
      const int found = states.add(step.after);
      // add may have brought in a new state, which needs its entry before the next line uses it.
      inflows.resize(states.size());
      inflows[found].push_back({place, step.trace.characterCells});
    }
  }
  surveyWaysThrough(board, states, inflows, arrival.trace.characterCells, result);
  return result;
}

int countIdle(const Board& board, const std::vector<Step>& way) {
  unsigned used = 0;
  for (const Step& step : way) used |= step.trace.usedPieces;
  // With two goo monsters on the board and one gone at the end, this starts at 1. An empty way has
  // removed none, so all of them count.
  int idle = std::popcount(board.gooMonsters & ~(way.empty() ? 0 : way.back().after.gone));
  for (int index = 1; index < kMaxPieces; ++index) {
    if (board.written.pieces[index].inPlay() && !(used & (1U << index))) ++idle;
  }
  return idle;
}

}  // namespace bw::leveltool
