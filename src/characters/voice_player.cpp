/*
 * Loads a voice's samples in one request and plays a random one of a base on demand. The
 * constructor fills a random table of sound ids for each base; play draws an id from it and hands
 * it to the sounds table. Without a voice there are no tables, so play finds no base and returns.
 */
#include "characters/voice_player.h"

#include <array>
#include <utility>
#include <vector>

#include "characters/character_setup.h"
#include "foundation/common/folders.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr std::array kVoiceBases{"afraid", "angryBig",    "angrySmall", "careful",    "cry",       "daa",    "dizzy",
                                 "dufus",  "embarrassed", "examine",    "happy",      "relieved",  "sadBig", "sadSmall",
                                 "scared", "silly",       "smallHappy", "superHappy", "surprised", "tasty"};
constexpr int kSamplesPerBase = 8;
constexpr int kRobotSamplesPerBase = 1;

using Samples = std::vector<std::string>;

// A fall borrows the files of other bases.
Samples fallSamples(Voice voice) {
  // The robot has only number 1 of each base, so its fall draws on three bases, while the other
  // voices use four samples of careful.
  if (voice == Voice::robot) return {"angrySmall1", "embarrassed1", "sadSmall1"};
  return {"careful4", "careful5", "careful6", "careful8"};
}

Samples ownSamples(std::string_view base, Voice voice) {
  const int count = voice == Voice::robot ? kRobotSamplesPerBase : kSamplesPerBase;
  Samples samples;
  for (int number = 1; number <= count; ++number) samples.push_back(concat(base, number));
  return samples;
}

}  // namespace

VoicePlayer::VoicePlayer(Services& services, const Owner& owner, std::optional<Voice> voice)
    : voice_(voice), soundsTable_(services.sounds, &owner) {
  if (voice) loadVoiceSounds(*voice, services.runtime.random());
}

void VoicePlayer::loadVoiceSounds(Voice voice, Random& random) {
  LoadSounds request{.dir = kCharactersDir + concat("mySounds/voices_", toString(voice), "/")};
  const auto addBase = [&](const std::string& base, const Samples& samples) {
    std::vector<std::string> ids;
    for (const std::string& sample : samples) {
      // Ids count up within the base, whatever the file is called: fall1 plays careful4.mp3 for a
      // voice other than the robot's.
      ids.push_back(concat(base, ids.size() + 1));
      request.soundsInit.push_back({.id = ids.back(), .fileName = sample + ".mp3"});
    }
    voiceRandomTable_[base] = createRandomTable(random, std::move(ids));
  };
  addBase("fall", fallSamples(voice));
  for (const char* base : kVoiceBases) addBase(base, ownSamples(base, voice));
  soundsTable_.loadSounds(request);
}

void VoicePlayer::play(std::string_view base) {
  const auto bag = voiceRandomTable_.find(base);
  if (bag == voiceRandomTable_.end()) return;
  const std::string id = bag->second.giveRandomValue();
  // The id is kept only if playSound reports success, so stopLastSample still refers to the last
  // sample that did start.
  if (soundsTable_.playSound(id, {.stopCurrent = true})) lastVoiceSoundId_ = id;
}

}  // namespace bw
