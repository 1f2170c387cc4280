// Measures the baked effects as the game will hear them: decoded from their files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "bake/sound/mastering.h"
#include "support/baked_sound.h"
#include "support/sound_measure.h"

namespace bw::bake {
namespace {

struct Folder {
  std::string path;
  std::vector<std::string> files;
};

// Every effect that the game asks for, where it asks for it.
const std::vector<Folder> kEffects{
    {"zSounds/",
     {"close.mp3", "error.mp3", "home_back.mp3", "home_play.mp3", "level_tick.mp3", "next_prev.mp3", "tick3-low.mp3",
      "tick3.mp3", "white_popup.mp3"}},
    {"zSounds/blockCommonSounds/",
     {"bigfoot_groan.mp3",  "bigfoot_laugh1.mp3", "bigfoot_laugh2.mp3", "bigfoot_step1.mp3",  "bigfoot_step2.mp3",
      "black_monster1.mp3", "black_monster2.mp3", "black_monster3.mp3", "black_monster4.mp3", "goo_drop1.mp3",
      "goo_drop2.mp3",      "goo_drop3.mp3",      "goo_drop4.mp3",      "pop1.mp3",           "pop2.mp3",
      "pop3.mp3",           "pop4.mp3",           "pop_big.mp3",        "pop_empty1.mp3",     "pop_empty2.mp3",
      "pop_empty3.mp3",     "pop_empty4.mp3",     "rainbow_1.mp3",      "rainbow_2.mp3",      "rainbow_3.mp3",
      "rainbow_4.mp3",      "rainbow_5.mp3"}},
    {"zSounds/blockCommonSounds/impact sounds/",
     {"cake_impact_grass.mp3",          "cake_impact_high.mp3",           "cake_impact_low.mp3",
      "character_impact_grass.mp3",     "character_impact_high.mp3",      "character_impact_med_var1.mp3",
      "character_impact_med_var2.mp3",  "character_impact_soft_var1.mp3", "character_impact_soft_var2.mp3",
      "character_impact_soft_var3.mp3", "cheeseMonster_impact_grass.mp3", "cheeseMonster_impact_hard.mp3",
      "cheeseMonster_impact_soft.mp3",  "elevator_impact_grass.mp3",      "elevator_impact_hard.mp3",
      "elevator_impact_soft.mp3",       "robot_impact_grass.mp3",         "robot_impact_hard.mp3",
      "robot_impact_soft.mp3",          "robot_on_character.mp3"}},
    {"blocks/antigravity/mySounds/", {"antigravity_off.mp3", "antigravity_on.mp3"}},
    {"blocks/cake/mySounds/", {"cake_drag.mp3"}},
    {"blocks/cheese/mySounds/", {"ch_monster_bite1.mp3", "ch_monster_bite2.mp3", "ch_monster_bite3.mp3"}},
    {"blocks/cheeseMonster/mySounds/",
     {"ch_monster_falls1.mp3", "ch_monster_falls2.mp3", "ch_monster_lick.mp3", "ch_monster_smile1.mp3",
      "ch_monster_smile2.mp3", "ch_monster_smile3.mp3", "ch_monster_walk.wav"}},
    {"blocks/crate/mySounds/",
     {"robot_drag.mp3", "robot_falls.mp3", "robot_headspin.mp3", "robot_licked.mp3", "robot_lookleft.mp3",
      "robot_lookright.mp3"}},
    {"blocks/elevMonster/mySounds/", {"elevator_drag.mp3"}},
    {"blocks/gate/mySounds/", {"gate_close.mp3", "gate_open.mp3"}},
    {"blocks/gooMonster/mySounds/",
     {"goo_monster_jumpeat.mp3", "goo_monster_smallmove1.mp3", "goo_monster_smallmove2.mp3",
      "goo_monster_smallmove3.mp3", "goo_monster_tongue1.mp3", "goo_monster_tongue2.mp3"}},
    {"blocks/key/mySounds/", {"key.mp3"}},
    {"blocks/laser/mySounds/", {"plasma_bubble.mp3", "plasma_off.mp3", "plasma_on.mp3"}},
    {"blocks/lever/mySounds/", {"lever_off.mp3", "lever_on.mp3"}},
    {"blocks/portal/mySounds/", {"portal_in.mp3", "portal_out.mp3"}},
    {"characters/mySounds/", {"a_char_slide.mp3"}},
    {"chapters/final_chamber/mySounds/", {"ufo_beam.mp3", "ufo_hover.mp3", "ufo_in.mp3", "ufo_out.mp3"}},
};

// The ones that play round and round.
bool loops(const std::string& path) {
  for (const char* name : {"robot_drag", "cake_drag", "elevator_drag", "ch_monster_walk", "ufo_hover"}) {
    if (path.find(name) != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> allEffects() {
  std::vector<std::string> paths;
  for (const Folder& folder : kEffects) {
    for (const std::string& file : folder.files) paths.push_back(folder.path + file);
  }
  return paths;
}

// Decoded once and kept: several tests look at each.
const Sound& decoded(const std::string& path) {
  static std::map<std::string, Sound> sounds;
  if (const auto found = sounds.find(path); found != sounds.end()) return found->second;
  return sounds[path] = test::decodeBaked(path);
}

double peakOf(const std::vector<float>& samples, size_t from, size_t to) {
  double peak = 0;
  for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(double{samples[i]}));
  return peak;
}

// The loudness of `window` samples from `from` on, in dB, read round the end of the samples as a loop is heard.
double levelAt(const std::vector<float>& samples, size_t from, size_t window) {
  double power = 1e-12;
  for (size_t i = from; i < from + window; ++i) power += std::pow(samples[i % samples.size()], 2);
  return 10 * std::log10(power / static_cast<double>(window));
}

// The steepest step between neighbours among `count` samples from `from` on, round the end as in a loop.
double steepestAt(const std::vector<float>& samples, size_t from, size_t count) {
  double steepest = 0;
  for (size_t i = from; i < from + count; ++i) {
    steepest = std::max(steepest, std::abs(double{samples[(i + 1) % samples.size()]} - samples[i % samples.size()]));
  }
  return steepest;
}

class Effect : public testing::TestWithParam<std::string> {};

TEST_P(Effect, IsHeardWithoutClippingAtTheLoudnessOfEffects) {
  const Sound& sound = decoded(GetParam());
  ASSERT_EQ(sound.channels, 1);
  ASSERT_GT(sound.samples.size(), static_cast<size_t>(sound.rate / 20)) << "missing, unreadable or too short";

  const double peak = peakOf(sound.samples, 0, sound.samples.size());
  EXPECT_LT(20 * std::log10(peak), -1) << "peaks at or above -1 dBFS";
  const double lufs = loudness(sound);
  EXPECT_GT(lufs, -21.5);
  EXPECT_LT(lufs, -15);

  // It answers at once: nothing silent in front of it.
  const auto start = std::ranges::find_if(sound.samples, [&](float sample) { return std::abs(sample) > peak / 30; });
  EXPECT_LT(start - sound.samples.begin(), sound.rate / 10) << "begins late";
}

TEST_P(Effect, EndsWithoutAClick) {
  const Sound& sound = decoded(GetParam());
  ASSERT_FALSE(sound.samples.empty());
  const std::vector<float>& samples = sound.samples;
  const size_t length = samples.size();
  const size_t ms = sound.rate / 1000;
  if (!loops(GetParam())) {
    // It may open on its attack, but never on a step out of silence larger than that attack.
    EXPECT_LT(std::abs(samples.front()), std::max(0.01, peakOf(samples, 0, 10 * ms) / 10)) << "starts on a step";
    EXPECT_LT(peakOf(samples, length - 5 * ms, length), 0.02) << "still sounding at its end";
    return;
  }
  // A loop runs from its end into its start as from one sample into the next, and its level changes there no more
  // than it does elsewhere.
  const double seam = steepestAt(samples, length - 1, 1);
  const double nearby = std::max(steepestAt(samples, length - 5 * ms - 1, 5 * ms), steepestAt(samples, 0, 5 * ms));
  EXPECT_LT(seam, 1.5 * nearby) << "a step at the seam";
  std::vector<double> steps;
  for (size_t i = 0; i + 1 < length; ++i) steps.push_back(std::abs(double{samples[i + 1]} - samples[i]));
  std::ranges::nth_element(steps, steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100));
  EXPECT_LT(seam, steps[steps.size() * 99 / 100]) << "the seam steps further than 99 in 100 of its own steps";
  // It is first heard out of silence, and steps from it no further than at the seam.
  EXPECT_LT(std::abs(samples.front()), steps[steps.size() * 99 / 100]) << "a step out of silence at its start";
  const size_t window = 20 * ms;
  const auto changeAt = [&](size_t at) {
    return std::abs(levelAt(samples, at, window) - levelAt(samples, at + length - window, window));
  };
  double largest = 0;
  for (size_t at = window; at + window < length; at += 5 * ms) largest = std::max(largest, changeAt(at));
  EXPECT_LT(changeAt(0), largest + 1) << "the level jumps at the seam";
}

INSTANTIATE_TEST_SUITE_P(Baked, Effect, testing::ValuesIn(allEffects()), [](const auto& info) {
  std::string name = info.param;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

// Each file has content of its own: no two are the same sound, however quiet or shifted in level.
TEST(Effects, AreAllDifferent) {
  const std::vector<std::string> paths = allEffects();
  for (size_t a = 0; a < paths.size(); ++a) {
    const std::vector<float>& first = decoded(paths[a]).samples;
    for (size_t b = a + 1; b < paths.size(); ++b) {
      const std::vector<float>& second = decoded(paths[b]).samples;
      const size_t length = std::min(first.size(), second.size());
      double both = 0, one = 0, other = 0;
      for (size_t i = 0; i < length; ++i) {
        both += double{first[i]} * second[i];
        one += double{first[i]} * first[i];
        other += double{second[i]} * second[i];
      }
      EXPECT_LT(std::abs(both) / std::sqrt(one * other + 1e-12), 0.9) << paths[a] << " sounds like " << paths[b];
    }
  }
}

// What the game plays for a low, a medium and a high hit of each kind that has impact sounds.
const std::vector<std::vector<std::vector<std::string>>> kImpactsByStrength{
    {{"character_impact_soft_var1", "character_impact_soft_var2", "character_impact_soft_var3"},
     {"character_impact_med_var1", "character_impact_med_var2"},
     {"character_impact_high"}},
    {{"cake_impact_low"}, {"cake_impact_high"}},
    {{"elevator_impact_soft"}, {"elevator_impact_hard"}},
    {{"cheeseMonster_impact_soft"}, {"cheeseMonster_impact_hard"}},
    {{"robot_impact_soft"}, {"robot_impact_hard"}},
};

const Sound& impact(const std::string& name) {
  return decoded("zSounds/blockCommonSounds/impact sounds/" + name + ".mp3");
}

// Where the power of a sound lies, in hertz.
double centroidOf(const Sound& sound) {
  test::Heard heard{.rate = sound.rate};
  heard.samples.assign(sound.samples.begin(), sound.samples.end());
  const std::vector<double> power = test::powerSpectrum(heard, 0, heard.seconds());
  const double binHertz = sound.rate / (2.0 * static_cast<double>(power.size()));
  double weighted = 0, total = 1e-12;
  for (size_t k = 0; k < power.size(); ++k) {
    weighted += power[k] * static_cast<double>(k) * binHertz;
    total += power[k];
  }
  return weighted / total;
}

// A child hears how hard a thing landed: a harder hit of the same thing sounds higher, every sound of a strength
// lying well above every sound of the strength below.
TEST(Impacts, SoundHigherTheHarderTheHit) {
  for (const auto& strengths : kImpactsByStrength) {
    for (size_t strength = 1; strength < strengths.size(); ++strength) {
      for (const std::string& softer : strengths[strength - 1]) {
        for (const std::string& harder : strengths[strength]) {
          EXPECT_GT(centroidOf(impact(harder)), 1.25 * centroidOf(impact(softer)))
              << harder << " at " << centroidOf(impact(harder)) << " Hz against " << softer << " at "
              << centroidOf(impact(softer)) << " Hz";
        }
      }
    }
  }
}

// A hit rings out and dies away: from its loudest moment on, its level never falls off a cliff, and it ends in
// near silence rather than being cut short.
TEST(Impacts, DieAwayRatherThanStop) {
  for (const std::string& file : kEffects[2].files) {
    SCOPED_TRACE(file);
    const Sound& sound = decoded(kEffects[2].path + file);
    const size_t window = sound.rate / 200;  // 5 ms
    std::vector<double> levels;
    for (size_t at = 0; at + window <= sound.samples.size(); at += window)
      levels.push_back(levelAt(sound.samples, at, window));
    ASSERT_GT(levels.size(), 10U);
    const auto loudest = std::ranges::max_element(levels);
    for (auto at = loudest; at + 1 != levels.end() && *at > *loudest - 50; ++at) {
      EXPECT_LT(*at - *(at + 1), 15) << "falls from " << *at - *loudest << " dB under its peak to "
                                     << *(at + 1) - *loudest << " within 5 ms, " << (at - levels.begin()) * 5
                                     << " ms in";
    }
    EXPECT_LT(levels.back(), *loudest - 45) << "still sounding at its end";
  }
}

}  // namespace
}  // namespace bw::bake
