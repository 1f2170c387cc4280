#include "bake/voice/voice.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "bake/sound/mastering.h"
#include "bake/voice/moods.h"
#include "bake/voice/synth.h"

namespace bw::bake {
namespace {

constexpr std::array kMoods{"afraid", "angryBig",    "angrySmall", "careful",    "cry",       "daa",    "dizzy",
                            "dufus",  "embarrassed", "examine",    "happy",      "relieved",  "sadBig", "sadSmall",
                            "scared", "silly",       "smallHappy", "superHappy", "surprised", "tasty"};

struct Speaker {
  const char* name;
  int takes;
  Timbre timbre;
  Manner manner;
};

// Three people. The neutral voice is a bright child: high, with a short throat, quick to move, airy and with a quick
// tremor. The male voice is lower and warm: a longer, rounder throat, soft folds, a slow wide vibrato, and it takes
// its time. The robot buzzes through a ring of metal and steps from note to note.
const std::array kSpeakers{
    Speaker{"neutral",
            8,
            {.hertz = 300,
             .throat = {1.26, 1.22, 1.17, 1.14, 1.12},
             .damping = 1.3,
             .breath = 0.08,
             .airHertz = 5500,
             .openness = 0.5,
             .sheen = 1.6,
             .sheenHertz = 5200,
             .jitter = 0.006,
             .vibratoCents = 16,
             .vibratoHertz = 6.4,
             .vibratoShare = 1.2,
             .vibratoPace = 1.1},
            {.pace = 0.92, .range = 1.1, .lateness = 0.85}},
    Speaker{"male",
            8,
            {.hertz = 128,
             .throat = {0.95, 0.9, 0.94, 0.96, 0.98},
             .damping = 1.1,
             .breath = 0.05,
             .airHertz = 2800,
             .openness = 0.75,
             .sheen = 0.5,
             .sheenHertz = 3400,
             .jitter = 0.006,
             .vibratoCents = 22,
             .vibratoHertz = 4.8,
             .vibratoShare = 0.8,
             .vibratoPace = 0.85},
            {.pace = 1.15, .range = 1.0, .lateness = 1.1, .firstTune = 3, .firstSounds = 1}},
    Speaker{"robot",
            1,
            {.hertz = 190,
             .throat = {1.0, 1.06, 1.1, 1.1, 1.1},
             .damping = 0.8,
             .breath = 0.02,
             .openness = 0.4,
             .sheen = 3,
             .sheenHertz = 6000,
             .robot = true},
            {.firstTune = 5, .firstSounds = 2}},
};

// A big, round throat.
constexpr Timbre kMonster{.throat = {0.94, 0.94, 0.94, 0.97, 0.97}, .breath = 0.04, .openness = 0.55};
constexpr double kNoteLufs = -18;
constexpr double kNoteSeconds = 0.65;

// The note that a key starts its scale on, as in MIDI: its lowest from F below middle C.
int tonicOf(char key) {
  switch (key) {
    case 'd': return 62;
    case 'f': return 53;
    default: return 60;
  }
}

// Steps 0 to 7 of the major scale, up to the octave.
double hertzOf(char key, int step) {
  constexpr std::array kMajor{0, 2, 4, 5, 7, 9, 11, 12};
  return 440 * std::exp2((tonicOf(key) + kMajor[step] - 69) / 12.0);
}

// One sung note: the vowel of the monster's mouth, slid into from a shade below.
Phrase noteOn(const std::string& vowel) {
  Syllable s{.length = kNoteSeconds,
             .pitch = {{0, -0.4}, {0.1, 0}},
             .attack = 0.04,
             .release = 0.22,
             .vibratoCents = 18,
             .vibratoHertz = 5.2,
             .vibratoDelay = 0.18,
             .driftCents = 2};
  if (vowel == "ah1") {
    s.vowels = {{0, 'a'}};
  } else if (vowel == "oh2") {
    s.vowels = {{0, 'o'}, {0.7, 'o'}, {1, 'u'}};
  } else if (vowel == "hey") {
    s.aspirate = 0.05;
    s.vowels = {{0, 'e'}, {0.75, 'e'}, {1, 'i'}};
  } else {
    s.aspirate = 0.05;
    s.vowels = {{0, 'a'}, {0.12, 'a'}, {0.32, 'i'}};
  }
  return {{s}};
}

std::uint64_t seedOf(const std::string& path) {
  std::uint64_t seed = 0xcbf29ce484222325ULL;
  for (const char letter : path) seed = (seed ^ static_cast<unsigned char>(letter)) * 0x100000001b3ULL;
  return seed;
}

}  // namespace

void addVoices(Catalogue& catalogue) {
  for (const Speaker& speaker : kSpeakers) {
    for (const std::string mood : kMoods) {
      for (int take = 1; take <= speaker.takes; ++take) {
        const std::string path =
            "characters/mySounds/voices_" + std::string(speaker.name) + "/" + mood + std::to_string(take) + ".mp3";
        catalogue.sound(path, [path, mood, take, speaker] {
          Sound sound = speak(moodPhrase(mood, take, speaker.manner), speaker.timbre, seedOf(path));
          master(sound, moodLoudness(mood));
          return sound;
        });
      }
    }
  }

  for (const char key : {'c', 'd', 'f'}) {
    for (const std::string vowel : {"ah1", "hey", "hi", "oh2"}) {
      for (int step = 0; step <= 7; ++step) {
        const std::string name = vowel + "_" + key + "_" + std::to_string(step);
        const std::string path =
            "blocks/elevMonster/mySounds/" + std::string(1, key) + "/" + vowel + "/" + name + ".mp3";
        catalogue.sound(path, [path, vowel, key, step] {
          Timbre timbre = kMonster;
          timbre.hertz = hertzOf(key, step);
          Sound sound = speak(noteOn(vowel), timbre, seedOf(path));
          master(sound, kNoteLufs);
          return sound;
        });
      }
    }
  }
}

}  // namespace bw::bake
