#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "characters/character_setup.h"
#include "characters/voice_player.h"
#include "foundation/foundation.h"
#include "support/services_fixture.h"
#include "support/sound_measure.h"

namespace bw::test {
namespace {

using ::testing::IsEmpty;

constexpr std::array kVoices{Voice::neutral, Voice::male, Voice::robot};
constexpr std::array kBases{"afraid", "angryBig",    "angrySmall", "careful",    "cry",       "daa",    "dizzy",
                            "dufus",  "embarrassed", "examine",    "happy",      "relieved",  "sadBig", "sadSmall",
                            "scared", "silly",       "smallHappy", "superHappy", "surprised", "tasty"};

// The next face cuts a sample short, so each must end before the shortest face that plays it. A face is held for
// 1000 ms at the least: between three frames forward and three back for the small round mouth of examining and
// careful faces, seven and seven for the others.
double longestFor(const std::string& base) {
  static const std::map<std::string, double> kLongest{{"daa", 0.75},   {"surprised", 0.75}, {"scared", 0.75},
                                                      {"afraid", 1.1}, {"dizzy", 1.6},      {"cry", 1.9},
                                                      {"tasty", 2.6},  {"examine", 1.15},   {"careful", 1.15}};
  const auto found = kLongest.find(base);
  return found == kLongest.end() ? 1.45 : found->second;
}

int samplesOf(Voice voice) {
  return voice == Voice::robot ? 1 : 8;
}

std::string sampleFile(Voice voice, const std::string& base, int number) {
  return concat(BAKED_ASSETS, "/characters/mySounds/voices_", toString(voice), "/", base, number, ".mp3");
}

// The median pitch of a stretch, in semitones above the A of 440 Hz; nothing when it has no pitch.
std::optional<double> medianPitch(const Heard& sound, double from, double to, double hop = 0.02) {
  std::vector<double> track = pitchTrack(sound, from, to, 0.04, hop);
  if (track.empty()) return std::nullopt;
  std::ranges::nth_element(track, track.begin() + static_cast<long>(track.size() / 2));
  return centsBetween(track[track.size() / 2], 440) / 100;
}

class VoiceSamples : public ::testing::Test {
 protected:
  TempFolder folder;
  Runtime runtime{{.folders = {BAKED_ASSETS, folder.folders().documents, folder.folders().temporary}}};
  Foundation foundation{runtime, offlineSettings()};
  Services& services = foundation.services();
};

TEST_F(VoiceSamples, EveryVoiceFindsAllItsSamples) {
  services.sounds.initSounds(2);
  const Owner owner;
  for (const Voice voice : kVoices) VoicePlayer player(services, owner, voice);
  EXPECT_THAT(runtime.log().missingAssets(), IsEmpty());
}

TEST_F(VoiceSamples, EachIsCleanAudibleAndEndsBeforeItsFace) {
  std::set<std::string> contents;
  for (const Voice voice : kVoices) {
    for (const std::string base : kBases) {
      for (int number = 1; number <= samplesOf(voice); ++number) {
        const std::string file = sampleFile(voice, base, number);
        SCOPED_TRACE(file);
        const Heard heard = hear(file);
        ASSERT_GT(heard.rate, 0);
        EXPECT_GT(heard.seconds(), 0.2);
        EXPECT_LT(heard.seconds(), longestFor(base));
        EXPECT_LT(heard.peak(), 0.891);  // -1 dBFS
        EXPECT_GT(heard.peak(), 0.1);
        // It starts at once and has no long gap in the middle.
        EXPECT_GT(heard.level(0, 0.08), 0.003);
        for (double at = 0; at + 0.15 < heard.seconds() - 0.05; at += 0.05) {
          EXPECT_GT(heard.level(at, at + 0.15), 0.003) << "quiet at " << at << " s";
        }
        std::ifstream in(file, std::ios::binary);
        EXPECT_TRUE(contents.insert((std::ostringstream() << in.rdbuf()).str()).second) << "the same as another";
      }
    }
  }
}

// The tune of a sample: its pitch at eight moments from a tenth of its length to nine tenths, NaN where unpitched.
std::vector<double> contourOf(const Heard& sample) {
  std::vector<double> contour;
  for (int part = 0; part < 8; ++part) {
    const double at = (0.1 + 0.8 * (part + 0.5) / 8) * sample.seconds();
    contour.push_back(medianPitch(sample, at - 0.03, at + 0.03, 0.01).value_or(std::nan("")));
  }
  return contour;
}

// No two variants of a mood may pass for one another: each lies apart from the others in length or in tune.
TEST_F(VoiceSamples, TheVariantsOfAMoodDiffer) {
  for (const Voice voice : {Voice::neutral, Voice::male}) {
    for (const std::string base : kBases) {
      std::vector<std::pair<double, std::vector<double>>> heard;
      for (int number = 1; number <= samplesOf(voice); ++number) {
        const Heard sample = hear(sampleFile(voice, base, number));
        heard.emplace_back(sample.seconds(), contourOf(sample));
      }
      for (size_t a = 0; a < heard.size(); ++a) {
        for (size_t b = a + 1; b < heard.size(); ++b) {
          const double tune = distance(heard[a].second, heard[b].second);
          const bool apart = std::abs(heard[a].first - heard[b].first) > 0.04 || tune > 0.7;
          EXPECT_TRUE(apart) << toString(voice) << " " << base << a + 1 << " and " << b + 1 << ": " << tune;
        }
      }
    }
  }
}

// The mood is in the tune: these rise from their start to their end, and those fall.
TEST_F(VoiceSamples, TheContourCarriesTheMood) {
  const std::map<std::string, int> kDirection{{"surprised", 1},  {"examine", 1}, {"smallHappy", 1},
                                              {"superHappy", 1}, {"sadBig", -1}, {"sadSmall", -1},
                                              {"relieved", -1},  {"daa", -1},    {"dufus", -1}};
  for (const Voice voice : {Voice::neutral, Voice::male}) {
    for (const auto& [base, direction] : kDirection) {
      for (int number = 1; number <= samplesOf(voice); ++number) {
        SCOPED_TRACE(sampleFile(voice, base, number));
        const Heard sample = hear(sampleFile(voice, base, number));
        const double length = sample.seconds();
        const std::optional<double> early = medianPitch(sample, 0.05 * length, 0.3 * length);
        const std::optional<double> late = medianPitch(sample, 0.6 * length, 0.9 * length);
        ASSERT_TRUE(early && late);
        EXPECT_GT((*late - *early) * direction, 1.5) << *early << " then " << *late;
      }
    }
  }
}

}  // namespace
}  // namespace bw::test
