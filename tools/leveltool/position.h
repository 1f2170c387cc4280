#pragma once

#include "leveltool/board.h"

namespace bw::leveltool {

// Which moves the model allows.
enum class Caution {
  // Only those whose result the physics does not leave to speed or luck. Solutions are made of these.
  careful,
  // Also those that may well go otherwise: pulling a piece out from under another, balancing on the character or on
  // a goo monster, dropping onto a narrow perch. A level must hold up against these too.
  bold,
};

// What happened on the way to a state.
struct Trace {
  CellSet characterCells = 0;
  unsigned usedPieces = 0;  // a bit for each piece that was moved or stood on
};

// The rules of play, cell by cell: a state and the single steps that change it. A step that answers false is not
// allowed and leaves the position unfit for further use.
//
// Pieces never push each other here, since whatever can be pushed can be dragged as well.
class Position {
 public:
  Position(const Board& board, const State& state, Caution caution);

  const State& state() const { return state_; }
  const Trace& trace() const { return trace_; }

  bool canGrab(int index) const;
  // One cell to the left (-1) or right (+1) of a drag.
  bool stepSideways(int index, int direction);
  // False once the game would take the piece out of the finger's hold.
  bool isStillHeld(int index) const;
  bool biteDown(int index);
  // Moves an elevator monster's head one row up (+1) or down (-1), with its load.
  bool stepHead(int index, int direction);
  // A tap on a lever switches every fan and every plasma field of the level.
  void throwLever();
  // Lets everything fall that can, and rise what a fan lifts.
  bool settle();

 private:
  bool careful() const { return caution_ == Caution::careful; }
  CellSet left(CellSet cells) const { return cells & ~state_.gone; }
  CellSet gooPillars() const { return left(board_->gooMonsters) >> kColumns; }
  CellSet obstaclesFor(int index) const;
  int pieceAt(int row, int column) const;
  CellSet airColumns() const;
  bool isLifted(const Piece& piece) const;
  CellSet livePlasma() const;
  void captureIfInPlasma(int index);

  bool leaveByEdge(int index, int direction);
  bool clearWayInto(int index, int column);
  bool hasSoundFooting(int index) const;
  bool dropsSafely(int index, int direction) const;
  bool risesIntoCharacter(int index) const;
  bool fallOneRow(int index);
  bool riseOneRow(int index);
  bool passPortal(int index);
  void place(int index, Piece piece);
  void visit(bool fromTheSide);

  const Board* board_;
  State state_;
  Caution caution_;
  Trace trace_;
  CellSet occupied_ = 0;
  bool hadKey_;  // before this move, so that the gate has had time to open
  bool letGo_ = false;
  bool leftToChance_ = false;  // a portal's way out was taken when the step ended
  int portalPasses_ = 0;
};

}  // namespace bw::leveltool
