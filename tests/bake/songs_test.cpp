// Measures the baked songs as the game will hear them: their key, length, loudness, peaks and the home song's seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "bake/sound/mastering.h"
#include "support/baked_sound.h"
#include "support/sound_measure.h"

namespace bw::bake {
namespace {

struct Song {
  std::string path;
  int key;  // semitones above C
};

// So that the tests' names say which song they hear, not the bytes of the record.
void PrintTo(const Song& song, std::ostream* out) {
  *out << song.path << " in " << song.key;
}

// The key the game plays the gate and the elevator monster in while a song sounds.
std::vector<Song> allSongs() {
  std::vector<Song> songs{{"zSounds/song_splash.mp3", 0}};
  for (const std::string id : {"4a",  "4b",  "4c",  "6a",  "6b",  "11a", "11b", "14a", "14b", "14c", "16a",
                               "16b", "16c", "20a", "20b", "20c", "20e", "21a", "21b", "22a", "22b"}) {
    songs.push_back({"zSounds/chapterSongs/song" + id + ".mp3", id.starts_with('4') || id.starts_with("22") ? 2 : 0});
  }
  return songs;
}

// Decoded once and kept: several tests look at each.
const test::Heard& heard(const std::string& path) {
  static std::map<std::string, test::Heard> songs;
  if (const auto found = songs.find(path); found != songs.end()) return found->second;
  return songs[path] = test::hear(std::string(BAKED_ASSETS) + "/" + path);
}

// How often each of the twelve pitch classes is the strongest note of a moment, from G below middle C to the C three
// octaves above it, where the tune lies and each note has bins of its own. Counting only the strongest keeps the
// overtones of the notes, which fall on other pitch classes, from counting as notes of their own.
std::array<double, 12> pitchClasses(const test::Heard& song) {
  constexpr double kMoment = 4096;
  std::array<double, 12> classes{};
  for (double from = 0; from + 2 * kMoment / song.rate < song.seconds(); from += kMoment / song.rate) {
    const std::vector<double> power = test::powerSpectrum(song, from, from + kMoment / song.rate);
    const double binHertz = song.rate / (2.0 * static_cast<double>(power.size()));
    int strongest = 0;
    double most = 0;
    for (int fromC = -5; fromC <= 36; ++fromC) {
      const double hertz = 261.626 * std::exp2(fromC / 12.0);
      const auto low = static_cast<size_t>(std::ceil(hertz * std::exp2(-1 / 24.0) / binHertz));
      const auto high = static_cast<size_t>(hertz * std::exp2(1 / 24.0) / binHertz);
      for (size_t k = low; k <= high && k < power.size(); ++k) {
        if (power[k] > most) {
          most = power[k];
          strongest = fromC;
        }
      }
    }
    if (most > 0) classes[static_cast<size_t>((strongest % 12 + 12) % 12)] += 1;
  }
  return classes;
}

// The major key whose scale holds most of what sounds. Each major key has a set of seven pitch classes of its own,
// so a song in another key, or tuned a semitone off, leaves some of its strongest notes outside.
int majorKeyOf(const test::Heard& song) {
  constexpr std::array kMajor{0, 2, 4, 5, 7, 9, 11};
  const std::array<double, 12> classes = pitchClasses(song);
  int best = 0;
  double bestShare = 0;
  for (int key = 0; key < 12; ++key) {
    double inScale = 0;
    for (const int step : kMajor) inScale += classes[static_cast<size_t>((key + step) % 12)];
    if (inScale > bestShare) {
      bestShare = inScale;
      best = key;
    }
  }
  return best;
}

class BakedSong : public testing::TestWithParam<Song> {};

TEST_P(BakedSong, IsInItsKeyAtTheLengthAndLoudnessOfASong) {
  const test::Heard& song = heard(GetParam().path);
  ASSERT_GT(song.rate, 0) << "missing or unreadable";
  EXPECT_GE(song.seconds(), 45);
  EXPECT_LE(song.seconds(), 90);
  EXPECT_LT(20 * std::log10(song.peak()), -1) << "peaks at or above -1 dBFS";
  // Measured as the baker measures it: with both channels, whose powers add.
  EXPECT_NEAR(loudness(test::decodeBaked(GetParam().path)), -20, 1);
  EXPECT_EQ(majorKeyOf(song), GetParam().key);
  // Never silent for long within the song; only its ring-out may fade.
  for (double at = 0; at + 2 < song.seconds() - 2; at += 1) {
    EXPECT_GT(song.level(at, at + 1), 0.003) << "silent at " << at << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Baked, BakedSong, testing::ValuesIn(allSongs()), [](const auto& info) {
  std::string name = info.param.path.substr(info.param.path.rfind('/') + 1);
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

// The home song plays round and round: from its last sample into its first there is no step, and its level changes
// there no more than it does from one bar into the next.
TEST(HomeSong, LoopsWithoutASeam) {
  const test::Heard& song = heard("zSounds/song_splash.mp3");
  ASSERT_GT(song.rate, 0);
  const std::vector<double>& samples = song.samples;
  const size_t length = samples.size();
  const auto at = [&](size_t i) { return samples[i % length]; };
  const auto steepest = [&](size_t from, size_t count) {
    double most = 0;
    for (size_t i = from; i < from + count; ++i) most = std::max(most, std::abs(at(i + 1) - at(i)));
    return most;
  };
  const size_t ms = static_cast<size_t>(song.rate) / 1000;
  const double nearby = std::max(steepest(length - 20 * ms, 19 * ms), steepest(0, 20 * ms));
  EXPECT_LT(std::abs(at(length) - at(length - 1)), 1.5 * nearby) << "a step at the seam";

  // The change in level from the 100 ms before a moment to the 100 ms after it, read round the end.
  const size_t window = 100 * ms;
  const auto decibels = [&](size_t from) {
    double power = 1e-12;
    for (size_t i = from; i < from + window; ++i) power += at(i) * at(i);
    return 10 * std::log10(power / static_cast<double>(window));
  };
  const auto changeAt = [&](size_t moment) { return std::abs(decibels(moment) - decibels(moment + length - window)); };
  double largest = 0;
  for (size_t moment = window; moment + window < length; moment += 10 * ms)
    largest = std::max(largest, changeAt(moment));
  EXPECT_LT(changeAt(0), largest + 1) << "the level jumps at the seam";
}

}  // namespace
}  // namespace bw::bake
