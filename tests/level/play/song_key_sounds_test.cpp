#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <string>

#include "platform/core/concat.h"
#include "support/sound_measure.h"

namespace bw::test {
namespace {

constexpr std::array kKeys{'c', 'd', 'f'};
constexpr std::array kVowels{"ah1", "hey", "hi", "oh2"};
constexpr std::array kMajor{0, 2, 4, 5, 7, 9, 11, 12};
constexpr double kTolerance = 10;  // cents

std::string noteFile(char key, const std::string& vowel, int note) {
  return concat(BAKED_ASSETS, "/blocks/elevMonster/mySounds/", key, "/", vowel, "/", vowel, "_", key, "_", note,
                ".mp3");
}

// Semitones above C, as the songs name their keys.
int keyOf(char key) {
  return key == 'd' ? 2 : key == 'f' ? 5 : 0;
}

// The pitch of the held middle of a note, in semitones above the A of 440 Hz: the median of short windows, which
// the vibrato swings round and a stray octave does not move.
double heldPitch(const Heard& note) {
  std::vector<double> track = pitchTrack(note, 0.2 * note.seconds(), 0.8 * note.seconds());
  EXPECT_GT(track.size(), 10U);
  if (track.empty()) return 0;
  std::ranges::nth_element(track, track.begin() + static_cast<long>(track.size() / 2));
  return centsBetween(track[track.size() / 2], 440) / 100;
}

TEST(SungNotes, EveryNoteIsCleanAndInTuneWithItsKey) {
  for (const char key : kKeys) {
    for (const std::string vowel : kVowels) {
      double tonic = 0;
      for (int note = 0; note <= 7; ++note) {
        SCOPED_TRACE(noteFile(key, vowel, note));
        const Heard heard = hear(noteFile(key, vowel, note));
        ASSERT_GT(heard.rate, 0);
        EXPECT_GT(heard.seconds(), 0.4);
        EXPECT_LT(heard.seconds(), 1.0);
        EXPECT_GT(heard.peak(), 0.2);
        EXPECT_LT(heard.peak(), 0.891);  // -1 dBFS
        const double semitones = heldPitch(heard);
        const double nearest = std::round(semitones);
        EXPECT_LT(std::abs(semitones - nearest) * 100, kTolerance) << semitones;
        if (note == 0) tonic = nearest;
        // Counted from A, C is 3 semitones up.
        EXPECT_EQ(((static_cast<int>(tonic) - 3) % 12 + 12) % 12, keyOf(key));
        EXPECT_EQ(nearest - tonic, kMajor[note]);
      }
    }
  }
}

// A listener tells the vowels apart by where their power lies. Each note must lie nearer the average of its own
// vowel, over every key and note, than the average of any other.
TEST(SungNotes, TheFourVowelsCanBeToldApart) {
  std::map<std::string, std::vector<std::vector<double>>> profiles;
  for (const std::string vowel : kVowels) {
    for (const char key : kKeys) {
      for (int note = 0; note <= 7; ++note) {
        const Heard heard = hear(noteFile(key, vowel, note));
        ASSERT_GT(heard.rate, 0);
        const double hertz = 440 * std::exp2(heldPitch(heard) / 12);
        profiles[vowel].push_back(envelopeOf(heard, 0.3 * heard.seconds(), 0.75 * heard.seconds(), hertz));
      }
    }
  }
  std::map<std::string, std::vector<double>> centres;
  for (const auto& [vowel, each] : profiles) {
    std::vector<double>& centre = centres[vowel];
    // Each point averages the notes that reach down to it.
    centre.assign(each.front().size(), 0);
    for (size_t point = 0; point < centre.size(); ++point) {
      int count = 0;
      for (const std::vector<double>& profile : each) {
        if (std::isnan(profile[point])) continue;
        centre[point] += profile[point];
        ++count;
      }
      centre[point] /= count;
    }
  }
  for (const auto& [vowel, each] : profiles) {
    for (size_t i = 0; i < each.size(); ++i) {
      for (const auto& [other, centre] : centres) {
        if (other == vowel) continue;
        EXPECT_LT(distance(each[i], centres[vowel]), distance(each[i], centre))
            << vowel << " note " << i << " sounds like " << other;
      }
    }
  }
}

// The gate's jingle ends on the chord of its key: the strongest partials of its last chord are notes of the key's
// triad, each within the tolerance of its pitch.
TEST(GateJingles, EndOnTheChordOfTheirKeyInTune) {
  for (const char key : kKeys) {
    const std::string file = concat(BAKED_ASSETS, "/blocks/gate/mySounds/gate_pass_", key, ".mp3");
    SCOPED_TRACE(file);
    const Heard heard = hear(file);
    ASSERT_GT(heard.seconds(), 2.5);
    EXPECT_LT(heard.peak(), 0.891);  // -1 dBFS
    const std::vector<double> power = powerSpectrum(heard, heard.seconds() - 2.1, heard.seconds() - 1.1);
    const double binHertz = heard.rate / (2.0 * static_cast<double>(power.size()));
    std::vector<std::pair<double, double>> peaks;  // decibels, hertz
    for (size_t k = 2; k + 1 < power.size() && k * binHertz < 2500; ++k) {
      if (power[k] <= power[k - 1] || power[k] < power[k + 1]) continue;
      const double a = std::log(power[k - 1]), b = std::log(power[k]), c = std::log(power[k + 1]);
      peaks.emplace_back(10 * std::log10(power[k]),
                         (static_cast<double>(k) + 0.5 * (a - c) / (a - 2 * b + c)) * binHertz);
    }
    std::ranges::sort(peaks, std::greater{});
    ASSERT_GE(peaks.size(), 3U);
    int strong = 0;
    for (const auto& [decibels, hertz] : peaks) {
      if (decibels < peaks.front().first - 12) break;
      ++strong;
      const double semitones = 69 + centsBetween(hertz, 440) / 100;
      const double nearest = std::round(semitones);
      EXPECT_LT(std::abs(semitones - nearest) * 100, kTolerance) << hertz << " Hz";
      const int degree = ((static_cast<int>(nearest) - keyOf(key)) % 12 + 12) % 12;
      EXPECT_TRUE(degree == 0 || degree == 4 || degree == 7) << hertz << " Hz is no note of the chord";
    }
    EXPECT_GE(strong, 3);
  }
}

}  // namespace
}  // namespace bw::test
