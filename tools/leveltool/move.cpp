/*
 * Turns moves into text and back through two word tables whose places stand for the enum values.
 * parseMoves cuts a list at its semicolons and hands each part to parseMove, which throws
 * DesignError when it cannot read one.
 */
#include "leveltool/move.h"

#include <algorithm>
#include <sstream>

namespace bw::leveltool {
namespace {

// In the order of PieceKind and of Action.
constexpr std::array<std::string_view, 6> kKindWords{"character", "monster", "crate", "cake", "elevator", "lever"};
constexpr std::array<std::string_view, 4> kActionWords{"to", "eats", "height", "flips"};

// A word that is not in the table gets the table's size as its place, and parseMove tests for
// that.
template <typename Words>
std::size_t placeOf(const Words& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) - words.begin();
}

Move parseMove(const std::string& text) {
  std::istringstream words(text);
  Move move;
  std::string kind;
  std::string action;
  char comma = 0;
  words >> kind >> move.row >> comma >> move.column >> action;
  const std::size_t kindPlace = placeOf(kKindWords, kind);
  const std::size_t actionPlace = placeOf(kActionWords, action);
  move.kind = static_cast<PieceKind>(kindPlace);
  move.action = static_cast<Action>(actionPlace);
  if (move.action != Action::biteDown && move.action != Action::flip) words >> move.target;
  // A failed read leaves the stream failed, so one test covers every field: "crate 5,3 to" ends up
  // here for want of its target.
  if (!words || comma != ',' || kindPlace == kKindWords.size() || actionPlace == kActionWords.size()) {
    throw DesignError("'" + text + "' is not a move");
  }
  return move;
}

}  // namespace

std::string_view toString(PieceKind kind) {
  return kKindWords.at(static_cast<std::size_t>(kind));
}

std::string toString(const Move& move) {
  std::ostringstream text;
  text << toString(move.kind) << ' ' << move.row << ',' << move.column << ' '
       << kActionWords.at(static_cast<std::size_t>(move.action));
  if (move.action == Action::biteDown) text << " down";
  if (move.action == Action::drag || move.action == Action::lift) text << ' ' << move.target;
  return text.str();
}

std::vector<Move> parseMoves(std::string_view text) {
  std::vector<Move> moves;
  std::istringstream list{std::string(text)};
  // Skipping blanks before each move also means that a semicolon at the end adds no empty move.
  for (std::string move; std::getline(list >> std::ws, move, ';');) moves.push_back(parseMove(move));
  return moves;
}

}  // namespace bw::leveltool
