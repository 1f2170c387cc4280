/*
 * Draws the tune that a monster sings, as steps that name a mouth sequence, a note and a pause. A
 * long song is chosen by a number: the highest two serve both directions, and the rest pick from
 * separate rising and falling tables. A short song is either a leap between the two ends of the
 * scale or a single vowel.
 */
#include "monsters/elevator_songs.h"

#include <array>

#include "platform/core/random.h"

namespace bw {
namespace {

// Numbers 1 to 7 go to the direction's own table, 8 is the tune without fixed notes and 9 the
// scale run.
constexpr int kLongSongs = 9;
constexpr std::optional<int> kAnyNote;

// Three rising notes, the last of which is sometimes sung twice.
Song climb(Random& random, int first, int second, int third) {
  if (random.oneIn(2)) {
    return {{"hey_to_eye", first, 80ms}, {"eye_to_oh", second, 80ms}, {"oh_to_eye", third, 40ms}, {"eye_to_oh", third}};
  }
  return {{"hey_to_eye", first, 80ms}, {"eye_to_hey", second, 80ms}, {"hey_to_eye", third}};
}

// Four neighbouring notes on one vowel.
Song scaleRun(Random& random, bool up) {
  const std::string_view sequence = random.oneIn(2) ? "ah_to_hey" : "oh_to_eye";
  // The first note leaves room for three more within 0 to 7: a run up from 4 ends on 7, and a run
  // down from 3 ends on 0.
  const int first = up ? random.between(0, 4) : random.between(3, 7);
  Song song;
  for (int step = 0; step < 4; ++step) song.push_back({sequence, up ? first + step : first - step, 1ms});
  return song;
}

Song risingSong(Random& random, int pattern) {
  switch (pattern) {
    case 1: return climb(random, 0, 2, 4);
    case 2: return climb(random, 4, 6, 7);
    case 3: return {{"eye_to_hey", 0, 80ms}, {"hey", 6, 80ms}, {"hey_to_eye", 7}};
    case 4: return {{"hi_to_oh", 0, 80ms}, {"oh_to_ah", 4, 80ms}, {"ah_to_hey", 7}};
    case 5: return {{"hey_to_eye", 0, 300ms}, {"hey_to_ah", 0, 80ms}, {"hey_to_ah", 4}};
    case 6: return {{"ah_to_hey", 1, 24ms}, {"ah_to_hey", 5, 24ms}, {"ah_to_hey", 4}};
    // Takes pattern 7, and would also take any higher number if kLongSongs grew without a new
    // case.
    default:
      return {{"oh_to_hi", 4}, {"hi_to_oh", 3}, {"oh_to_ah", 2, 130ms}, {"ah_to_hey", 3, 130ms}, {"hey_to_ah", 4}};
  }
}

Song fallingSong(int pattern) {
  switch (pattern) {
    case 1: return {{"hey_to_eye", 4, 80ms}, {"eye_to_hey", 2, 80ms}, {"hey_to_eye", 0}};
    case 2: return {{"smile_to_oh", 7, 320ms}, {"oh_to_ah", 5, 1ms}, {"ah_to_hey", 4}};
    case 3: return {{"eye_to_hey", 7, 80ms}, {"hey", 1, 80ms}, {"hey_to_eye", 0}};
    case 4: return {{"hey_to_eye", 7, 80ms}, {"eye_to_oh", 4, 80ms}, {"oh_to_eye", 0}};
    case 5: return {{"hey_to_ah", 4, 300ms}, {"ah_to_hey", 0, 80ms}, {"ah_to_hey", 0}};
    case 6: return {{"oh_to_ah", 4, 24ms}, {"ah", 0, 24ms}, {"ah", 0}};
    default: return {{"oh_to_hi", 1}, {"hi_to_oh", 1}, {"oh", 1}, {"oh_to_ah", 2, 130ms}, {"ah_to_oh", 0}};
  }
}

}  // namespace

Song longSong(Random& random, bool up) {
  const int pattern = random.between(1, kLongSongs);
  if (pattern == kLongSongs) return scaleRun(random, up);
  if (pattern == kLongSongs - 1) {
    return {{"hey_to_eye", kAnyNote, 300ms}, {"hey_to_eye", kAnyNote, 80ms}, {"hey_to_eye", kAnyNote}};
  }
  return up ? risingSong(random, pattern) : fallingSong(pattern);
}

// The steps keep only views of the names, which is sound because string literals last as long as
// the program.
Song shortSong(Random& random, bool up) {
  constexpr std::array kSingleVowels{"hi_to_oh", "oh_to_ah", "ah_to_hey", "hey_to_eye", "oh_to_eye",
                                     "oh_to_hi", "ah_to_oh", "hey_to_ah", "eye_to_hey", "eye_to_oh"};
  if (random.oneIn(2)) return {{"smile_to_oh", up ? 0 : 7, 80ms}, {"oh_to_hi", up ? 7 : 0}};
  return {{random.pick(kSingleVowels), kAnyNote}};
}

}  // namespace bw
