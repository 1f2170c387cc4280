/*
 * Loads the sounds that several kinds of block share and decides which one a hit plays. The tables
 * at the top hold sound ids, which the constructor turns into loaded files and, for numbered
 * variants, into tables that deal them out. playImpactSound picks either a fixed id or a set, and
 * both ways end in the same soundsTable_. The ids are plain strings that link the tables, so an id
 * must be spelled the same wherever it appears.
 */
#include "blocks/block_sounds.h"

#include <algorithm>
#include <array>

#include "foundation/common/folders.h"
#include "level/model/common_level.h"
#include "platform/runtime.h"

namespace bw {
namespace {

// What one kind sounds like when it hits something.
struct ImpactSounds {
  BlockName kind;
  std::string_view onGrass;
  std::string_view high;
  std::string_view low;  // also for a medium hit; the character draws those two from its sets instead
  // Set for the crate alone; when empty, a hit on a character sounds like any other.
  std::string_view onCharacter;
};

// Fields left out of a row are empty. For the character that includes `low`, and this emptiness is
// what sends playImpactSound to the sets.
constexpr std::array<ImpactSounds, 5> kSoundIds{{
    {BlockName::character, "character_impact_grass", "character_impact_high"},
    {BlockName::cake, "cake_impact_grass", "cake_impact_high", "cake_impact_low"},
    {BlockName::elevMonster, "elevator_impact_grass", "elevator_impact_high", "elevator_impact_low"},
    {BlockName::cheeseMonster, "cheeseMonster_impact_grass", "cheeseMonster_impact_high", "cheeseMonster_impact_low"},
    {BlockName::crate, "robot_impact_grass", "robot_impact_high", "robot_impact_low", "robot_on_character"},
}};

// Ids and file names differ in places: "elevator_impact_high" plays elevator_impact_hard.mp3. The
// numbered character ids must match the stems and counts in setsOf, as nothing else loads them.
std::vector<SoundInit> impactFiles() {
  return {
      {"cake_impact_grass", "cake_impact_grass.mp3"},
      {"cake_impact_high", "cake_impact_high.mp3"},
      {"cake_impact_low", "cake_impact_low.mp3"},
      {"character_impact_grass", "character_impact_grass.mp3"},
      {"character_impact_high", "character_impact_high.mp3"},
      {"character_impact_medium1", "character_impact_med_var1.mp3"},
      {"character_impact_medium2", "character_impact_med_var2.mp3"},
      {"character_impact_low1", "character_impact_soft_var1.mp3"},
      {"character_impact_low2", "character_impact_soft_var2.mp3"},
      {"character_impact_low3", "character_impact_soft_var3.mp3"},
      {"elevator_impact_grass", "elevator_impact_grass.mp3"},
      {"elevator_impact_high", "elevator_impact_hard.mp3"},
      {"elevator_impact_low", "elevator_impact_soft.mp3"},
      {"cheeseMonster_impact_grass", "cheeseMonster_impact_grass.mp3"},
      {"cheeseMonster_impact_high", "cheeseMonster_impact_hard.mp3"},
      {"cheeseMonster_impact_low", "cheeseMonster_impact_soft.mp3"},
      {"robot_impact_grass", "robot_impact_grass.mp3"},
      {"robot_impact_high", "robot_impact_hard.mp3"},
      {"robot_impact_low", "robot_impact_soft.mp3"},
      {"robot_on_character", "robot_on_character.mp3"},
  };
}

// The sounds `stem` 1 to `count`.
struct SetDef {
  SoundSet set;
  std::string_view stem;
  int count = 0;
  Dealing dealing = Dealing::shuffled;
  // Stops the constructor from adding the files a second time, under the wrong folder and with
  // names made from the ids.
  bool isImpact = false;  // its files are among the impact sounds
};

// The black monster and bigfoot sets exist only in chapters that have those creatures, so other
// chapters do not load their files.
std::vector<SetDef> setsOf(const ChapterSprites& chapter) {
  std::vector<SetDef> sets{
      {SoundSet::bubbles, "pop", 4, Dealing::inOrder},
      {SoundSet::bubblesEmpty, "pop_empty", 4, Dealing::inOrder},
      {SoundSet::rainbow, "rainbow_", 5},
      {SoundSet::characterImpactLow, "character_impact_low", 3, Dealing::inOrder, true},
      {SoundSet::characterImpactMedium, "character_impact_medium", 2, Dealing::inOrder, true},
      {SoundSet::gooDrop, "goo_drop", 4},
  };
  if (chapter.hasBlackMonster) sets.push_back({SoundSet::blackMonster, "black_monster", 4});
  if (chapter.hasBigFoot) {
    sets.push_back({SoundSet::bigfootLaugh, "bigfoot_laugh", 2});
    sets.push_back({SoundSet::bigfootStep, "bigfoot_step", 2});
  }
  return sets;
}

// Empty where the character draws from a set.
std::string_view chooseSound(const ImpactSounds& sounds, const Impact& impact) {
  // Grass comes before everything else: a crate that hits a character with a grass surface type
  // sounds of grass.
  if (impact.surfaceType == SurfaceType::grass) return sounds.onGrass;
  const Block* other = asBlock(&impact.other);
  // This ignores the intensity, so a crate makes the same sound on a character for a soft hit as
  // for a hard one.
  if (other && other->isCharacter() && !sounds.onCharacter.empty()) return sounds.onCharacter;
  return impact.intensity == Intensity::high ? sounds.high : sounds.low;
}

}  // namespace

BlockSounds::BlockSounds(CommonLevel& level, const ChapterSprites& chapter)
    : level_(level), soundsTable_(level.services().sounds) {
  LoadSounds shared{.dir = kSoundsCommonDir + "blockCommonSounds/"};
  const auto addFile = [&shared](const std::string& id) { shared.soundsInit.push_back({id, id + ".mp3"}); };
  addFile("pop_big");
  if (chapter.hasBigFoot) addFile("bigfoot_groan");

  for (const SetDef& def : setsOf(chapter)) {
    std::vector<std::string> ids;
    // Numbers start at 1: the stem "pop" with count 4 gives "pop1" to "pop4", loaded from pop1.mp3
    // to pop4.mp3.
    for (int number = 1; number <= def.count; ++number) ids.push_back(concat(def.stem, number));
    if (!def.isImpact) std::ranges::for_each(ids, addFile);
    // The ids are moved away here, so their files have to be added before this line.
    sets_.emplace(def.set, createRandomTable(level.random(), std::move(ids), def.dealing));
  }

  // The impact sounds lie in a folder below the shared one, hence two loads into the same table.
  soundsTable_.loadSounds({.dir = shared.dir + "impact sounds/", .soundsInit = impactFiles()});
  soundsTable_.loadSounds(shared);
}

void BlockSounds::playBlocksSound(std::string_view id, BlockSoundOptions options) {
  soundsTable_.playSound(id, {.volume = options.volume, .stopCurrent = options.stopCurrent});
}

void BlockSounds::playBlocksSound(SoundSet set, BlockSoundOptions options) {
  const auto found = sets_.find(set);
  // A set that this chapter lacks has no entry, and asking for it plays nothing.
  if (found != sets_.end()) playBlocksSound(found->second.giveRandomValue(), options);
}

// Gives false without a sound for a hit that has no intensity, a kind missing from kSoundIds, or a
// block more than one level behind. With level 5 active, blocks of level 4 are still heard and
// those of level 3 are not.
bool BlockSounds::playImpactSound(const Impact& impact) {
  const Block& block = impact.self.getBase();
  if (block.levelNum() < level_.activeLevelNum - 1 || !impact.intensity) return false;
  const auto* sounds = std::ranges::find(kSoundIds, block.myName, &ImpactSounds::kind);
  if (sounds == kSoundIds.end()) {
    block.runtime().log().console("WARNING: in blocks/playImpactSound there is no entry in soundIds with name: ",
                                  toString(block.myName));
    return false;
  }

  const BlockSoundOptions options{.stopCurrent = true};
  if (const std::string_view id = chooseSound(*sounds, impact); !id.empty()) {
    playBlocksSound(id, options);
  } else {
    // Only the character gets here, on a surface other than grass and with a hit that is not high.
    // A medium hit draws from two variants, anything else from the three low ones.
    const bool isMedium = impact.intensity == Intensity::medium;
    playBlocksSound(isMedium ? SoundSet::characterImpactMedium : SoundSet::characterImpactLow, options);
  }
  return true;
}

}  // namespace bw
