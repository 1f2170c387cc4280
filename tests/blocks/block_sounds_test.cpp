/*
 * Asks for the sound of one hit at a time, rather than letting blocks fall, and checks which file
 * the mixer starts. The fixture lays out a character, a crate and a cake and keeps the last
 * started path in heard_; soundOf empties that string, plays a hit and returns the bare file name.
 * The tests compare those names over a table of hits, for levels left behind and for hits that
 * take turns.
 */
#include "blocks/block_sounds.h"

#include <gmock/gmock.h>

#include "blocks/mechanisms_fixture.h"
#include "level/play/chapter_world.h"

namespace bw::test {
namespace {

using enum Intensity;

class ImpactSounds : public MechanismTest {
 protected:
  ImpactSounds() {
    playRows({".P.R.C...", "#########"});
    runtime.mixer().started.connect(listening_, [this](const std::string& path) { heard_ = path; });
  }

  BlockSounds& sounds() { return world->blocks().sounds(); }
  Block& crate() { return *find(BlockName::crate); }
  Block& cake() { return *find(BlockName::cake); }

  // The file that the hit starts; empty for silence.
  std::string soundOf(Block& self, Node& other, std::optional<Intensity> intensity,
                      SurfaceType surface = SurfaceType::plain) {
    // Without this, a silent hit would return the file of the hit before it.
    heard_.clear();
    const bool started =
        sounds().playImpactSound({.self = self, .other = other, .intensity = intensity, .surfaceType = surface});
    // The name starts after the last slash. An empty path stays empty, because rfind then gives
    // npos and npos + 1 wraps to 0.
    std::string file = heard_.substr(heard_.rfind('/') + 1);
    EXPECT_EQ(started, !file.empty());
    return file;
  }

  std::string heard_;

 private:
  // Declared after heard_, so it is destroyed before the string that the listener writes to.
  Owner listening_;
};

TEST_F(ImpactSounds, AHitSoundsLikeTheKindThatHitsWhatItHitsAndHowHard) {
  struct Case {
    const char* what;
    Block& self;
    Node& other;
    std::optional<Intensity> intensity;
    SurfaceType surface;
    std::string file;
  };
  const std::vector<Case> cases{
      {"crate on the character", crate(), character(), low, SurfaceType::plain, "robot_on_character.mp3"},
      {"crate on grass", crate(), character(), high, SurfaceType::grass, "robot_impact_grass.mp3"},
      {"crate hard on the cake", crate(), cake(), high, SurfaceType::plain, "robot_impact_hard.mp3"},
      {"crate on the cake", crate(), cake(), medium, SurfaceType::plain, "robot_impact_soft.mp3"},
      {"cake hard on the character", cake(), character(), high, SurfaceType::plain, "cake_impact_high.mp3"},
      {"cake on the crate", cake(), crate(), medium, SurfaceType::plain, "cake_impact_low.mp3"},
      {"character on grass", character(), crate(), low, SurfaceType::grass, "character_impact_grass.mp3"},
      {"character hard", character(), crate(), high, SurfaceType::plain, "character_impact_high.mp3"},
      {"no hit", crate(), cake(), std::nullopt, SurfaceType::plain, ""},
      {"a kind that makes no sound", *find(BlockName::earth), crate(), high, SurfaceType::plain, ""},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(soundOf(each.self, each.other, each.intensity, each.surface), each.file) << each.what;
  }

  // A level left behind is silent; the one just before the active one is not.
  Block& crateBehind = crate();
  Block& cakeBehind = cake();
  const int active = level().activeLevelNum;
  // Raising the active number leaves the blocks behind without moving them: one level behind they
  // still sound, two behind they do not.
  level().activeLevelNum = active + 1;
  EXPECT_EQ(soundOf(crateBehind, cakeBehind, high), "robot_impact_hard.mp3");
  level().activeLevelNum = active + 2;
  EXPECT_EQ(soundOf(crateBehind, cakeBehind, high), "");
  level().activeLevelNum = active;

  // Cleared by hand, since this sound does not go through soundOf.
  heard_.clear();
  sounds().playBlocksSound(SoundSet::blackMonster);
  EXPECT_EQ(heard_, "") << "a chapter without the black monster";
}

// Whatever sounds in between.
TEST_F(ImpactSounds, TheCharactersSoftAndMediumHitsTakeTurns) {
  std::vector<std::string> heard;
  // Low and medium count their turns apart: the low hits give soft 1, 2, 3 and then 1 again, the
  // medium ones 1 and 2. The crate's hit after each must not use up a turn.
  for (const Intensity intensity : {low, medium, low, medium, low, low}) {
    heard.push_back(soundOf(character(), crate(), intensity));
    soundOf(crate(), cake(), low);
  }
  EXPECT_THAT(heard, ::testing::ElementsAre("character_impact_soft_var1.mp3", "character_impact_med_var1.mp3",
                                            "character_impact_soft_var2.mp3", "character_impact_med_var2.mp3",
                                            "character_impact_soft_var3.mp3", "character_impact_soft_var1.mp3"));
}

}  // namespace
}  // namespace bw::test
