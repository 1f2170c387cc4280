#include "leveltool/position.h"

#include <algorithm>
#include <bit>

namespace bw::leveltool {
namespace {

constexpr int kCharacter = 0;
constexpr int kNoPiece = -1;
constexpr int kMaxElevatorHeight = 5;
// Pieces are a little lower than a cell, so a taller stack ends too far under the floor beside it to roll over.
constexpr int kMaxStackUnderfoot = 2;
// How far the character can go back in a runner on the narrowest screen.
constexpr int kColumnsKeptInView = 3;
// More passes than this in one step go round for ever: a fall from one portal into the other.
constexpr int kMaxPortalPasses = 8;

CellSet cellsOf(const Piece& piece) {
  CellSet cells = 0;
  for (int row = piece.topRow(); row <= piece.row; ++row) cells |= cellBit(row, piece.column);
  return cells;
}

Piece shifted(Piece piece, int rows, int columns) {
  piece.row = static_cast<std::int8_t>(piece.row + rows);
  piece.column = static_cast<std::int8_t>(piece.column + columns);
  return piece;
}

// The game slides the monsters to the middle of a gap; everything else topples in.
bool centresItself(const Piece& piece) {
  return piece.kind == PieceKind::cheeseMonster || piece.kind == PieceKind::elevator;
}

}  // namespace

Position::Position(const Board& board, const State& state, Caution caution)
    : board_(&board), state_(state), caution_(caution), hadKey_(state.hasKey) {
  for (const Piece& piece : state_.pieces) occupied_ |= cellsOf(piece);
  trace_.characterCells = cellsOf(state_.character());
}

CellSet Position::obstaclesFor(int index) const {
  const CellSet gate = index == kCharacter && state_.hasKey ? 0 : board_->gate;
  return board_->solid | board_->gooMonsters | gooPillars() | left(board_->cheese | board_->rainbows) | gate |
         occupied_;
}

int Position::pieceAt(int row, int column) const {
  if (!(occupied_ & cellBit(row, column))) return kNoPiece;
  for (int index = 0; index < kMaxPieces; ++index) {
    const Piece& piece = state_.pieces[index];
    if (piece.column == column && row >= piece.topRow() && row <= piece.row) return index;
  }
  return kNoPiece;
}

// The cells over each working fan, up to the first block that stops the air. Pieces let it through.
CellSet Position::airColumns() const {
  const CellSet working = board_->fans & (state_.leverThrown ? ~board_->fansOnAtStart : board_->fansOnAtStart);
  const CellSet stopsAir = board_->solid | board_->gate | board_->gooMonsters | left(board_->cheese | board_->rainbows);
  CellSet columns = 0;
  for (int row = 1; row <= board_->rows; ++row) {
    for (int column = 1; column <= board_->columns; ++column) {
      if (!(working & cellBit(row, column))) continue;
      for (int above = row - 1; above >= 1 && !(stopsAir & cellBit(above, column)); --above) {
        columns |= cellBit(above, column);
      }
    }
  }
  return columns;
}

// A fan goes by the cell of a piece's foot.
bool Position::isLifted(const Piece& piece) const {
  return piece.inPlay() && (airColumns() & cellBit(piece.row, piece.column));
}

CellSet Position::livePlasma() const {
  return board_->plasma & (state_.leverThrown ? ~board_->plasmaOnAtStart : board_->plasmaOnAtStart);
}

// A working field takes whatever touches it out of play; the character stays caught until the reset.
void Position::captureIfInPlasma(int index) {
  const Piece& piece = state_.pieces[index];
  if (!(cellsOf(piece) & livePlasma())) return;
  if (index == kCharacter) {
    state_.outcome = Outcome::caught;
    return;
  }
  occupied_ &= ~cellsOf(piece);
  state_.pieces[index] = {.kind = piece.kind};
}

void Position::place(int index, Piece piece) {
  occupied_ = (occupied_ & ~cellsOf(state_.pieces[index])) | cellsOf(piece);
  state_.pieces[index] = piece;
  trace_.usedPieces |= 1U << index;
  if (const int support = pieceAt(piece.row + 1, piece.column); support != kNoPiece) trace_.usedPieces |= 1U << support;
  captureIfInPlasma(index);
}

// What the character meets in the cell it has just come into.
void Position::visit(bool fromTheSide) {
  const Piece& character = state_.character();
  const CellSet cell = cellsOf(character);
  trace_.characterCells |= cell;
  // A key over a gap is not handed to a character that reaches for it from the next column.
  const bool overGap = !(obstaclesFor(kCharacter) & cellBit(character.row + 1, character.column));
  if ((cell & board_->key) && !(careful() && fromTheSide && overGap)) state_.hasKey = true;
  if ((cell & board_->gate) || character.column == board_->pickUpColumn) state_.outcome = Outcome::through;
  if (board_->scrolls) {
    state_.leftmostColumn = std::max(state_.leftmostColumn, shifted(character, 0, -kColumnsKeptInView).column);
  }
}

bool Position::canGrab(int index) const {
  const Piece& piece = state_.pieces[index];
  return piece.inPlay() && piece.column >= state_.leftmostColumn;
}

bool Position::stepSideways(int index, int direction) {
  const Piece piece = state_.pieces[index];
  const int column = piece.column + direction;
  // A load is carried along and then thrown back, with some force. What a fan holds up is no load, unless the air
  // presses it against the piece that is dragged: then it follows where nothing stops it.
  const int load = pieceAt(piece.topRow() - 1, piece.column);
  if (careful() && load != kNoPiece) {
    const Piece& above = state_.pieces[load];
    const bool isPressedOn = isLifted(piece) && !(obstaclesFor(load) & cellBit(above.row, column));
    if (!isLifted(above) || isPressedOn) return false;
  }
  if (column < 1 || column > board_->columns) return leaveByEdge(index, direction);
  if (column < state_.leftmostColumn || !clearWayInto(index, column)) return false;

  state_.gone |= board_->rainbows & cellBit(piece.row + 1, piece.column);
  if (const CellSet pillar = gooPillars() & cellBit(piece.row, column)) {
    state_.gone |= pillar << kColumns;  // only a cake gets this far
    place(index, {.kind = piece.kind});
    return true;
  }
  place(index, shifted(piece, 0, direction));
  if (index == kCharacter) visit(true);
  // A rainbow begins to give way as soon as a piece reaches the middle of its cell, and only a quick hand gets the
  // piece off it in time. So a drag ends on it, and the piece goes down through it.
  if (careful() && (left(board_->rainbows) & cellBit(piece.row + 1, column))) letGo_ = true;
  if (board_->portals & cellBit(piece.row, column)) {
    letGo_ = true;  // the portal takes the piece out of the finger's hold
    return passPortal(index) && (!careful() || hasSoundFooting(index));
  }
  return state_.outcome != Outcome::playing || !careful() || (hasSoundFooting(index) && dropsSafely(index, direction));
}

bool Position::leaveByEdge(int index, int direction) {
  const Piece& piece = state_.pieces[index];
  if (cellsOf(piece) & ~board_->openEdges) return false;
  const bool isWayOn = index == kCharacter && board_->isRunner && board_->exitSide == Side::right && direction > 0;
  state_.outcome = isWayOn ? Outcome::through : Outcome::leaked;
  return true;
}

// Whether a dragged piece gets into the next column, eating the cheese there if it is the one to do so.
bool Position::clearWayInto(int index, int column) {
  const Piece& piece = state_.pieces[index];
  const CellSet target = cellsOf(shifted(piece, 0, column - piece.column));
  const bool cannotWait = careful() && (left(board_->rainbows) & cellBit(piece.row + 1, piece.column));
  if (piece.kind == PieceKind::cake && (target & gooPillars())) return true;
  if (piece.kind == PieceKind::cheeseMonster && (target & left(board_->cheese))) {
    if (cannotWait || (careful() && (occupied_ & cellBit(piece.row - 1, column)))) return false;
    state_.gone |= target;
    // Chewing takes the speed that a rainbow asks for.
    letGo_ = careful() && (left(board_->rainbows) & cellBit(piece.row + 1, column));
    return true;
  }
  if ((target & board_->gate) && cannotWait && !hadKey_) return false;
  return !(target & obstaclesFor(index));
}

// Whether what lies under a piece is steady and nearly level with the floor. Having nothing there is sound too.
bool Position::hasSoundFooting(int index) const {
  const Piece& piece = state_.pieces[index];
  int row = piece.row + 1;
  if (gooPillars() & cellBit(row, piece.column)) return false;
  int stack = 0;
  for (int below = pieceAt(row, piece.column); below != kNoPiece; below = pieceAt(row, piece.column)) {
    if (below == kCharacter) return false;
    if (state_.pieces[below].kind != PieceKind::elevator) ++stack;
    row = state_.pieces[below].row + 1;
  }
  return stack <= kMaxStackUnderfoot;
}

// A piece that topples off an edge drifts onwards. That does no harm if something on the far side stops it, or if
// the floor goes on there so that it can be nudged back.
bool Position::dropsSafely(int index, int direction) const {
  const Piece& piece = state_.pieces[index];
  const CellSet obstacles = obstaclesFor(index);
  const int far = piece.column + direction;
  if (centresItself(piece) || (obstacles & cellBit(piece.row + 1, piece.column))) return true;
  if (far < 1 || far > board_->columns) return true;

  const CellSet treacherous = gooPillars() | left(board_->rainbows);
  for (int row = piece.row; row <= board_->rows; ++row) {
    if (obstacles & cellBit(row, far)) return row <= piece.row + 1 || !(treacherous & cellBit(row, far));
    if (obstacles & cellBit(row + 1, piece.column)) return (obstacles & ~treacherous & cellBit(row + 1, far)) != 0;
  }
  return true;
}

bool Position::isStillHeld(int index) const {
  const Piece& piece = state_.pieces[index];
  const bool supported = obstaclesFor(index) & cellBit(piece.row + 1, piece.column);
  // A piece that a fan takes up slips out of the finger's hold.
  const bool lifted = careful() && isLifted(piece);
  return state_.outcome == Outcome::playing && piece.inPlay() && supported && !letGo_ && !lifted;
}

bool Position::biteDown(int index) {
  const Piece& piece = state_.pieces[index];
  const CellSet below = left(board_->cheese) & cellBit(piece.row + 1, piece.column);
  if (piece.kind != PieceKind::cheeseMonster || !below) return false;
  state_.gone |= below;
  return !careful() || !(occupied_ & cellBit(piece.row - 1, piece.column));
}

bool Position::stepHead(int index, int direction) {
  Piece elevator = state_.pieces[index];
  const int height = elevator.height + direction;
  if (elevator.kind != PieceKind::elevator || height < 1 || height > kMaxElevatorHeight) return false;
  if (direction > 0) {
    int row = elevator.topRow() - 1;
    while (occupied_ & cellBit(row, elevator.column)) --row;
    if (row < 1 || (obstaclesFor(index) & cellBit(row, elevator.column))) return false;
    // The load moves up from its top piece down, each into the room just made.
    for (++row; row < elevator.topRow();) {
      const int load = pieceAt(row, elevator.column);
      row += state_.pieces[load].height;
      place(load, shifted(state_.pieces[load], -1, 0));
      if (load == kCharacter) visit(false);
    }
  }
  elevator.height = static_cast<std::int8_t>(height);
  place(index, elevator);
  return true;
}

// A rainbow gives way under whatever stays on it.
bool Position::fallOneRow(int index) {
  const Piece piece = state_.pieces[index];
  if (!piece.inPlay() || state_.outcome != Outcome::playing) return false;
  if (isLifted(piece)) return riseOneRow(index);
  if (piece.row == board_->rows) {
    const bool goesDown = board_->exitSide == Side::bottom;
    if (board_->isRunner && !goesDown) return false;  // such a runner has a border under it
    state_.outcome = board_->isRunner && index == kCharacter ? Outcome::through : Outcome::leaked;
    return false;
  }
  const CellSet below = cellBit(piece.row + 1, piece.column);
  state_.gone |= board_->rainbows & below;
  if (obstaclesFor(index) & below) return false;
  place(index, shifted(piece, 1, 0));
  if (index == kCharacter) visit(false);
  if (board_->portals & below) return passPortal(index);
  return true;
}

// A piece that comes into a portal's cell is let out of the other portal, at rest in its middle, and falls from
// there. Where a piece stands in the way out, the game nudges it aside, to the left unless that side is shut, and lets
// the newcomer out once the cell is clear; where both sides are shut, the newcomer comes back out where it went in.
// How far a nudge carries is left to chance, so careful play never asks for one. Answers false when the pass is not
// allowed.
bool Position::passPortal(int index) {
  const Piece piece = state_.pieces[index];
  const int exit = std::countr_zero(board_->portals & ~cellBit(piece.row, piece.column));
  const auto row = static_cast<std::int8_t>(exit / kColumns + 1);
  const auto column = static_cast<std::int8_t>(exit % kColumns + 1);
  if (++portalPasses_ > kMaxPortalPasses) return false;
  if (const int blocker = pieceAt(row, column); blocker != kNoPiece) {
    leftToChance_ = true;
    if (careful()) return false;
    const CellSet obstacles = obstaclesFor(blocker);
    const int side = !(obstacles & cellBit(row, column - 1)) && column > 1                 ? -1
                     : !(obstacles & cellBit(row, column + 1)) && column < board_->columns ? 1
                                                                                           : 0;
    if (side == 0 || state_.pieces[blocker].height > 1) return true;
    place(blocker, shifted(state_.pieces[blocker], 0, side));
  }
  place(index, {piece.kind, row, column, piece.height});
  if (index == kCharacter) visit(false);
  return true;
}

// Every level has a border along its top.
bool Position::riseOneRow(int index) {
  const Piece piece = state_.pieces[index];
  const int above = piece.topRow() - 1;
  if (above < 1 || (obstaclesFor(index) & cellBit(above, piece.column))) return false;
  place(index, shifted(piece, -1, 0));
  if (index == kCharacter) visit(false);
  // The air carries a piece into a portal as surely as a fall does.
  if (board_->portals & cellBit(above, piece.column)) return passPortal(index);
  return true;
}

void Position::throwLever() {
  state_.leverThrown = !state_.leverThrown;
  for (int index = 0; index < kMaxPieces; ++index) captureIfInPlasma(index);
}

bool Position::settle() {
  unsigned fallen = 0;
  for (bool moving = true; moving;) {
    moving = false;
    for (int index = 0; index < kMaxPieces; ++index) {
      while (fallOneRow(index)) {
        fallen |= 1U << index;
        moving = true;
      }
    }
  }
  if (portalPasses_ > kMaxPortalPasses || (careful() && leftToChance_)) return false;
  if (!careful() || state_.outcome != Outcome::playing) return true;
  for (int index = 0; index < kMaxPieces; ++index) {
    if (!(fallen & (1U << index))) continue;
    if (isLifted(state_.pieces[index]) ? risesIntoCharacter(index) : !hasSoundFooting(index)) return false;
  }
  return true;
}

// The air drives a piece hard against what stops it. Against the round character it tips and slides off, out of the
// air.
bool Position::risesIntoCharacter(int index) const {
  const Piece& piece = state_.pieces[index];
  return index != kCharacter && pieceAt(piece.topRow() - 1, piece.column) == kCharacter;
}

}  // namespace bw::leveltool
