/*
 * Turns one level of a design into bit sets for its cells and a list of pieces for what can move,
 * and hashes the states of play. The Board constructor places the character first, then passes
 * each cell to addCell, which sets bits or hands a piece to addPiece. The portal check comes last,
 * as it needs the full list of pieces. A level that the model has no room or no rule for ends in a
 * DesignError.
 */
#include "leveltool/board.h"

#include <algorithm>
#include <bit>

namespace bw::leveltool {
namespace {

constexpr int kPickUpColumn = 5;

Piece pieceIn(Cell cell, PieceKind kind, int height = 1) {
  return {kind, static_cast<std::int8_t>(cell.row), static_cast<std::int8_t>(cell.column),
          static_cast<std::int8_t>(height)};
}

void addPiece(State& state, Piece piece) {
  // A slot of height 0 counts as free, so pieces fill the array in the order they are added.
  // Beside the character there is room for five others; a sixth throws.
  auto* const free = std::find_if(state.pieces.begin(), state.pieces.end(), [](Piece p) { return !p.inPlay(); });
  if (free == state.pieces.end()) throw DesignError("the level has more pieces than the model holds");
  *free = piece;
}

bool isSolidForGood(MapLetter letter) {
  return isGround(letter) || tubeExit(letter) || letter == MapLetter::spacecraft ||
         letter == MapLetter::spacecraftPart || letter == MapLetter::fanOn || letter == MapLetter::fanOff ||
         letter == MapLetter::lever;
}

void addCell(Board& board, Cell cell, MapLetter letter) {
  // Row 2, column 3 becomes bit 11: (2 - 1) * 9 + 3 - 1.
  const CellSet bit = cellBit(cell.row, cell.column);
  if (isSolidForGood(letter)) {
    board.solid |= bit;
    if (letter == MapLetter::fanOn || letter == MapLetter::fanOff) board.fans |= bit;
    if (letter == MapLetter::fanOn) board.fansOnAtStart |= bit;
    if (letter == MapLetter::lever) board.levers |= bit;
  } else if (letter == MapLetter::plasmaHorOn || letter == MapLetter::plasmaVerOn) {
    board.plasma |= bit;
    board.plasmaOnAtStart |= bit;
  } else if (letter == MapLetter::plasmaHorOff || letter == MapLetter::plasmaVerOff) {
    board.plasma |= bit;
  } else if (isBubble(letter)) {
    board.bubbles |= bit;
  } else if (const int height = elevatorHeight(letter)) {
    // Not reached for a height of 0, which marks a letter that is no elevator.
    addPiece(board.written, pieceIn(cell, PieceKind::elevator, height));
  } else {
    switch (letter) {
      case MapLetter::air: break;
      case MapLetter::key: board.key |= bit; break;
      case MapLetter::gate: board.gate |= bit; break;
      case MapLetter::cheese: board.cheese |= bit; break;
      case MapLetter::rainbow: board.rainbows |= bit; break;
      case MapLetter::gooMonster: board.gooMonsters |= bit; break;
      case MapLetter::cheeseMonster: addPiece(board.written, pieceIn(cell, PieceKind::cheeseMonster)); break;
      case MapLetter::crate: addPiece(board.written, pieceIn(cell, PieceKind::crate)); break;
      case MapLetter::cake: addPiece(board.written, pieceIn(cell, PieceKind::cake)); break;
      case MapLetter::portal: board.portals |= bit; break;
      default: throw DesignError(std::string("the model has no rule for '") + static_cast<char>(letter) + "'");
    }
  }
}

// The game pairs each portal with the first other one of its level, so only a pair goes both ways.
void checkPortals(const Board& board) {
  if (!board.portals) return;
  if (std::popcount(board.portals) != 2) throw DesignError("a level holds one pair of portals or none");
  const bool hasElevator = std::any_of(board.written.pieces.begin(), board.written.pieces.end(),
                                       [](Piece piece) { return piece.kind == PieceKind::elevator; });
  if (hasElevator) throw DesignError("the model has no rule for an elevator monster beside portals");
}

}  // namespace

std::size_t StateHash::operator()(const State& state) const {
  constexpr std::uint64_t kStir = 0x9E3779B97F4A7C15U;
  // Equal states must hash alike, but not the reverse: leftmostColumn and outcome stay out, and
  // operator== tells apart the states that differ only there.
  std::uint64_t hash = (state.gone * 4 + (state.leverThrown ? 2 : 0) + (state.hasKey ? 1 : 0)) * kStir;
  // The cast compiles only while a Piece is exactly four bytes. The rotation makes the slot of a
  // piece count as well as its contents.
  for (const Piece& piece : state.pieces) hash = (std::rotl(hash, 23) + std::bit_cast<std::uint32_t>(piece)) * kStir;
  return hash ^ (hash >> 32);
}

Board::Board(const Design& design, int levelNum) {
  const LevelDesign& level = design.level(levelNum);
  // cellBit gives 0 for a row past kRows, so cells down there would drop out of the sets
  // unnoticed.
  if (level.rows() > kRows) throw DesignError("the level has too many rows");
  rows = level.rows();
  columns = level.columns();
  isRunner = level.properties.isRunner;
  exitSide = design.exitSide(levelNum);
  scrolls = isRunner && level.properties.side == Side::right && exitSide == Side::right;
  if (isRunner && levelNum == design.numLevels()) pickUpColumn = kPickUpColumn;

  // The game puts a border at the left of a puzzle and a wall behind a character that came from the left. It puts
  // nothing at the right of any level.
  const bool leftIsOpen = isRunner && levelNum > 1 && level.properties.side == Side::bottom;
  // Has to come before the cells, because State::character() reads slot 0.
  addPiece(written, pieceIn(level.properties.charInitCell, PieceKind::character));
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) addCell(*this, {row, column}, level.at(row, column));
    if (leftIsOpen) openEdges |= cellBit(row, 1);
    // In a level of 9 columns, column 9 is open in each row where the design has nothing solid in
    // column 10.
    if (!isSolidForGood(design.at({row, columns + 1, levelNum}))) openEdges |= cellBit(row, columns);
  }
  checkPortals(*this);
}

}  // namespace bw::leveltool
