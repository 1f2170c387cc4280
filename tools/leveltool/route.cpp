/*
 * Plays the moves stored in a design and finds where the character enters next. playLeg plays one
 * level and throws unless the character gets through. storedRoute links such legs: the last state
 * of one gives the exit, arrivalAfter follows the way on from there, and the next leg starts where
 * that ends.
 */
#include "leveltool/route.h"

namespace bw::leveltool {
namespace {

Leg playLeg(const Design& design, int levelNum, std::optional<Cell> arrival) {
  try {
    Leg leg{levelNum, Board(design, levelNum)};
    leg.start = arrival ? letGoIn(leg.board, *arrival).after : startState(leg.board);
    // A puzzle's stored moves count from its start cell, so the move that brings the character
    // there from the way in goes before them. A runner's moves count from the arrival itself.
    std::vector<Move> moves = leg.board.isRunner ? std::vector<Move>{} : approach(leg.board, leg.start);
    for (const Move& move : parseMoves(design.level(levelNum).moves)) moves.push_back(move);
    leg.steps = playOut(leg.board, leg.start, moves);
    const State& end = leg.steps.empty() ? leg.start : leg.steps.back().after;
    if (end.outcome != Outcome::through) throw DesignError("its moves do not get through");
    return leg;
  } catch (const DesignError& error) {
    throw DesignError("level " + std::to_string(levelNum) + ": " + error.what());
  }
}

Cell exitOf(const Leg& leg) {
  const Piece& character = (leg.steps.empty() ? leg.start : leg.steps.back().after).character();
  return {character.row, character.column, leg.levelNum};
}

}  // namespace

Arrival arrivalAfter(const Design& design, Cell exit) {
  const bool fromGate = design.at(exit) == MapLetter::gate;
  Side heading = design.exitSide(exit.levelNum);
  Arrival arrival{.cell = exit, .rolling = !fromGate && heading == Side::right};
  for (;;) {
    const std::optional<Cell> next = design.locate(arrival.cell.beside(heading));
    if (!next || next->levelNum < arrival.cell.levelNum || next->column > kColumns) {
      throw DesignError("the way on leads out of the levels");
    }
    arrival.cell = *next;
    const std::optional<Side> turn = tubeExit(design.at(*next));
    // Only a way out through a gate follows tubes; any other ends in the first cell beyond the
    // edge.
    if (!turn || !fromGate) break;
    // A tube with more pieces than the design has cells must have passed some cell twice, so the
    // limit ends a loop.
    if (*turn == opposite(heading) || arrival.tube.size() > std::size_t{kRows} * kColumns * design.numLevels()) {
      throw DesignError("the tube turns back on itself");
    }
    arrival.tube.push_back(*next);
    heading = *turn;
  }
  // The level number never falls along the way and must differ at its end, so each leg of
  // storedRoute lies in a later level and its loop comes to an end.
  if (arrival.cell.levelNum == exit.levelNum) throw DesignError("the way on ends within the level");
  if (!isAir(design.at(arrival.cell))) throw DesignError("the way on is blocked");
  if (heading == Side::top) throw DesignError("the tube ends upwards");
  return arrival;
}

std::vector<Move> approach(const Board& board, const State& arrived) {
  const State start = startState(board);
  if (arrived == start) return {};
  std::vector<Step> steps;
  listSteps(board, arrived, Caution::careful, steps);
  for (const Step& step : steps) {
    // The whole state has to match, so a move that also shifts another piece does not count.
    if (step.after == start) return {step.move};
  }
  throw DesignError("the start cell is not on the way in");
}

Leg storedLeg(const Design& design, int levelNum) {
  return playLeg(design, levelNum, std::nullopt);
}

std::vector<Leg> storedRoute(const Design& design) {
  std::vector<Leg> legs{storedLeg(design, 1)};
  while (legs.back().levelNum < design.numLevels()) {
    const Cell arrival = arrivalAfter(design, exitOf(legs.back())).cell;
    legs.push_back(playLeg(design, arrival.levelNum, arrival));
  }
  return legs;
}

}  // namespace bw::leveltool
