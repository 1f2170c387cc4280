// Measures the characters' voices as the game hears them: three speakers who say each take their own way, takes of a
// mood whose tunes are their own, and spectra that go on above the formants.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "support/sound_measure.h"

namespace bw::bake {
namespace {

constexpr std::array kMoods{"afraid", "angryBig",    "angrySmall", "careful",    "cry",       "daa",    "dizzy",
                            "dufus",  "embarrassed", "examine",    "happy",      "relieved",  "sadBig", "sadSmall",
                            "scared", "silly",       "smallHappy", "superHappy", "surprised", "tasty"};
constexpr int kTakes = 8;  // of the neutral and the male voice; the robot has one

std::string takePath(const std::string& voice, const std::string& mood, int take) {
  return std::string(BAKED_ASSETS) + "/characters/mySounds/voices_" + voice + "/" + mood + std::to_string(take) +
         ".mp3";
}

// Decoded once and kept: several tests look at each.
const test::Heard& heard(const std::string& voice, const std::string& mood, int take) {
  static std::map<std::string, test::Heard> sounds;
  const std::string path = takePath(voice, mood, take);
  if (const auto found = sounds.find(path); found != sounds.end()) return found->second;
  return sounds[path] = test::hear(path);
}

// A quarter of the rate is plenty for a pitch and four times as quick to search.
test::Heard decimated(const test::Heard& sound) {
  constexpr size_t kFactor = 4;
  test::Heard out{.rate = sound.rate / static_cast<int>(kFactor)};
  for (size_t i = 0; i + 2 * kFactor <= sound.samples.size(); i += kFactor) {
    out.samples.push_back(std::accumulate(sound.samples.begin() + static_cast<std::ptrdiff_t>(i),
                                          sound.samples.begin() + static_cast<std::ptrdiff_t>(i + 2 * kFactor), 0.0) /
                          (2 * kFactor));
  }
  return out;
}

// The tune of a take: the pitch of its voiced moments in semitones, one after another, steadied by a running median
// of five so that a single wrong octave does not count, then read at 32 evenly spaced places. Its length and the
// pauses between its syllables are left out: two takes that differ only in pace have the same tune.
std::vector<double> tuneOf(const test::Heard& take) {
  const test::Heard quarter = decimated(take);
  std::vector<double> track;
  for (double at = 0; at + 0.03 <= quarter.seconds(); at += 0.01) {
    if (quarter.level(at, at + 0.03) < 0.01) continue;
    if (const auto pitch = test::pitchOf(quarter, at, 0.03, 75, 1200)) track.push_back(12 * std::log2(*pitch / 440));
  }
  if (track.size() < 8) return {};
  std::vector<double> steady(track.size());
  for (size_t i = 0; i < track.size(); ++i) {
    std::vector<double> near(track.begin() + static_cast<std::ptrdiff_t>(i < 2 ? 0 : i - 2),
                             track.begin() + static_cast<std::ptrdiff_t>(std::min(track.size(), i + 3)));
    std::ranges::nth_element(near, near.begin() + static_cast<std::ptrdiff_t>(near.size() / 2));
    steady[i] = near[near.size() / 2];
  }
  std::vector<double> tune;
  for (int place = 0; place < 32; ++place) {
    const double at = place * static_cast<double>(steady.size() - 1) / 31;
    const auto below = static_cast<size_t>(at);
    const size_t above = std::min(below + 1, steady.size() - 1);
    tune.push_back(std::lerp(steady[below], steady[above], at - static_cast<double>(below)));
  }
  return tune;
}

// Pearson's: 1 for tunes of one shape, whatever their height and width.
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / static_cast<double>(a.size());
  const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / static_cast<double>(b.size());
  double both = 0, one = 0, other = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    both += (a[i] - meanA) * (b[i] - meanB);
    one += (a[i] - meanA) * (a[i] - meanA);
    other += (b[i] - meanB) * (b[i] - meanB);
  }
  return both / std::sqrt(one * other + 1e-12);
}

const std::vector<double>& tune(const std::string& voice, const std::string& mood, int take) {
  static std::map<std::string, std::vector<double>> tunes;
  const std::string path = takePath(voice, mood, take);
  if (const auto found = tunes.find(path); found != tunes.end()) return found->second;
  return tunes[path] = tuneOf(heard(voice, mood, take));
}

// A child who hears one mood again and again hears it said another way each time.
TEST(Voices, TheTakesOfAMoodHaveTunesOfTheirOwn) {
  for (const std::string voice : {"neutral", "male"}) {
    for (const std::string mood : kMoods) {
      for (int a = 1; a <= kTakes; ++a) {
        ASSERT_FALSE(tune(voice, mood, a).empty()) << voice << " " << mood << a << " has no pitch";
        for (int b = 1; b < a; ++b) {
          EXPECT_LT(correlation(tune(voice, mood, a), tune(voice, mood, b)), 0.8)
              << voice << " " << mood << b << " and " << mood << a << " have one tune";
        }
      }
    }
  }
}

// Two speakers are two people: the same take of one is not the other's shifted in pitch, which would have its length
// and its tune.
TEST(Voices, NoSpeakerSaysATakeAsAnotherDoes) {
  const auto apart = [](const std::string& one, const std::string& other, const std::string& mood, int take) {
    const double lengths = heard(one, mood, take).seconds() / heard(other, mood, take).seconds();
    const double tunes = correlation(tune(one, mood, take), tune(other, mood, take));
    EXPECT_TRUE(std::abs(lengths - 1) > 0.1 || tunes < 0.8)
        << one << " and " << other << " " << mood << take << ": lengths " << lengths << ", tunes " << tunes;
  };
  for (const std::string mood : kMoods) {
    ASSERT_FALSE(tune("robot", mood, 1).empty()) << "robot " << mood << " has no pitch";
    for (int take = 1; take <= kTakes; ++take) apart("neutral", "male", mood, take);
    apart("robot", "neutral", mood, 1);
    apart("robot", "male", mood, 1);
  }
}

// The strength of a voice in sixth-octave bands from 200 Hz to 10 kHz, in decibels, averaged over all its takes and
// with its strongest band at 0.
std::vector<double> bandsOf(const std::string& voice) {
  constexpr int kBands = 35;
  std::vector<double> bands(kBands, 0);
  for (const std::string mood : kMoods) {
    for (int take = 1; take <= (voice == "robot" ? 1 : kTakes); ++take) {
      const test::Heard& sound = heard(voice, mood, take);
      const std::vector<double> power = test::powerSpectrum(sound, 0, sound.seconds());
      const double binHertz = sound.rate / (2.0 * static_cast<double>(power.size()));
      const double total = std::accumulate(power.begin(), power.end(), 1e-12);
      for (int band = 0; band < kBands; ++band) {
        const auto low = static_cast<size_t>(200 * std::exp2(band / 6.0) / binHertz);
        const auto high = static_cast<size_t>(200 * std::exp2((band + 1) / 6.0) / binHertz);
        for (size_t k = low; k < high && k < power.size(); ++k) bands[band] += power[k] / total;
      }
    }
  }
  const double strongest = *std::ranges::max_element(bands);
  for (double& band : bands) band = 10 * std::log10(band / strongest + 1e-15);
  return bands;
}

// A voice has air and the ring of the head above its formants: its spectrum goes on above 4 kHz, falling softly, and
// is no stack of harmonics cut off there.
TEST(Voices, GoOnAboveFourKilohertz) {
  const std::map<std::string, std::vector<double>> bands{
      {"neutral", bandsOf("neutral")}, {"male", bandsOf("male")}, {"robot", bandsOf("robot")}};
  for (const auto& [voice, strengths] : bands) {
    // Bands 18 and 24 begin at 1.6 and 3.2 kHz, bands 27 and 32 at 4.5 and 8 kHz.
    const double middle = std::accumulate(strengths.begin() + 18, strengths.begin() + 24, 0.0) / 6;
    const double top = std::accumulate(strengths.begin() + 27, strengths.begin() + 32, 0.0) / 5;
    EXPECT_GT(top, middle - 22) << voice << " stops above 4 kHz: " << middle << " dB from 1.6 to 3.2 kHz, " << top
                                << " dB from 4.5 to 8 kHz";
  }
}

}  // namespace
}  // namespace bw::bake
