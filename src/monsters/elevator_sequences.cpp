/*
 * Builds the list of face moves that an elevator monster can play, as tables of frame numbers on
 * its picture sheet. The resting, smiling and turning moves are written out one by one. The
 * singing moves come from a table of frame runs, where a row gives one sequence, or two when it
 * also has a long hold. The songs refer to the singing moves by the names in that table, so a
 * renamed row must be renamed there too.
 */
#include "monsters/elevator_sequences.h"

#include <array>

#include "foundation/common/lists.h"
#include "platform/display/pictures.h"

namespace bw {
namespace {

// A run of the singing frames, backwards when `to` is the lower.
struct MouthMove {
  const char* name;
  int from;
  int to;
  int hold;
  double offY;
  std::optional<MouthShape> vowel;  // without one it ends on the smile
  std::optional<int> longHold;      // that of its twin, if it has one
  // Extra copies of the first frame, put before the run. With 1, the run from 15 to 10 becomes 15,
  // 15, 14, 13, 12, 11, 10.
  int lead = 0;
};

using enum MouthShape;

// Two rows have no long hold, so the 20 rows give 38 sequences.
constexpr std::array<MouthMove, 20> kMouthMoves{{
    {"hi_to_oh", 5, 10, 5, -15, oh, 18},     {"oh_to_ah", 11, 15, 6, -8, ah, 19},
    {"ah_to_hey", 15, 20, 5, -3, hey, 18},   {"hey_to_eye", 20, 25, 5, -9, eye, 18},
    {"oh_to_eye", 44, 49, 5, -9, eye, 18},   {"oh_to_hi", 10, 5, 25, -4, hi, 25},
    {"ah_to_oh", 15, 10, 4, -15, oh, 17, 1}, {"hey_to_ah", 20, 15, 5, -7, ah, 18},
    {"eye_to_hey", 25, 20, 5, -3, hey, 18},  {"eye_to_oh", 49, 44, 5, -14, oh, 18},
    {"oh", 9, 10, 9, -15, oh, 22},           {"hey", 17, 20, 8, -3, hey, 21},
    {"ah", 12, 15, 7, -8, ah, 20},           {"smile_to_hi", 1, 5, 5, -4, hi, 18},
    {"smile_to_oh", 50, 55, 5, -14, oh, 18}, {"smile_to_ah", 56, 61, 5, -5, ah, 18},
    {"hi_to_smile", 5, 1, 5, -7, {}, {}},    {"ah_to_smile", 61, 56, 5, -7, {}, {}},
    {"oh_to_smile", 55, 50, 5, -7, {}, 18},  {"eye_to_smile", 53, 50, 5, -7, {}, 18},
}};

// The sheet is asked for the lower number first, so a falling run is fetched upwards and then
// reversed.
std::vector<int> run(const ImageSheet& sheet, std::string_view base, int from, int to) {
  return from <= to ? sheet.numberedFrames(base, from, to) : reverseTable(sheet.numberedFrames(base, to, from));
}

// Works on its own copy, because the table is changed in place and the caller goes on using the
// frames it passed.
std::vector<int> thereAndBack(std::vector<int> frames, int endHold = 0) {
  constexpr int kHold = 30;
  tableBounceAndStay(frames, kHold, endHold);
  return frames;
}

ElevatorSequence sequenceOf(const ImageSheet& sheet, const MouthMove& move, const std::string& suffix, int hold) {
  std::vector<int> frames = run(sheet, "singing/singing", move.from, move.to);
  // An empty run has no first frame to copy.
  if (!frames.empty()) frames.insert(frames.begin(), move.lead, frames.front());
  tableStay(frames, hold);
  return {
      .name = move.name + suffix, .frames = frames, .offY = move.offY, .vowel = move.vowel, .endsSmiling = !move.vowel};
}

}  // namespace

std::vector<ElevatorSequence> elevatorSequences(const ImageSheet& sheet) {
  const std::vector<int> smile = run(sheet, "smile/smile", 1, 10);
  const std::vector<int> turn = thereAndBack(run(sheet, "turn simple/turn", 1, 6));
  const std::vector<int> smilingTurn = thereAndBack(run(sheet, "turn smile/turn-smile", 1, 6), 20);

  std::vector<ElevatorSequence> sequences{
      {.name = "simple", .frames = run(sheet, "smile/smile", 1, 1)},
      {.name = "simple_to_smile_and_return", .frames = thereAndBack(smile), .offY = 2},
      {.name = "simple_to_smile", .frames = smile, .offY = 2, .endsSmiling = true},
      {.name = "smile_to_simple", .frames = reverseTable(smile), .offY = 2},
      {.name = "turn_simple_right", .frames = turn, .offY = 10, .dir = Side::right},
      {.name = "turn_smile_right", .frames = smilingTurn, .offY = 2, .endsSmiling = true, .dir = Side::right},
      {.name = "turn_simple_left", .frames = turn, .offY = 10, .dir = Side::left},
      {.name = "turn_smile_left", .frames = smilingTurn, .offY = 2, .endsSmiling = true, .dir = Side::left},
  };
  for (const MouthMove& move : kMouthMoves) {
    sequences.push_back(sequenceOf(sheet, move, "", move.hold));
    // The twin differs from its row only in its name and its hold.
    if (move.longHold) sequences.push_back(sequenceOf(sheet, move, "_long", *move.longHold));
  }
  return sequences;
}

}  // namespace bw
