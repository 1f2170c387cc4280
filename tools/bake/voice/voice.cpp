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
  int variants;
  Timbre timbre;
};

constexpr std::array kSpeakers{
    Speaker{"neutral", 8, {.hertz = 280, .tract = 1.18, .breath = 0.06, .openness = 0.55}},
    Speaker{"male", 8, {.hertz = 140, .tract = 1.0, .breath = 0.05, .openness = 0.5}},
    Speaker{"robot", 1, {.hertz = 190, .tract = 1.08, .breath = 0.02, .openness = 0.4, .robot = true}},
};

// A big, round throat.
constexpr Timbre kMonster{.tract = 0.94, .breath = 0.04, .openness = 0.55};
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
      for (int variant = 1; variant <= speaker.variants; ++variant) {
        const std::string path =
            "characters/mySounds/voices_" + std::string(speaker.name) + "/" + mood + std::to_string(variant) + ".mp3";
        catalogue.sound(path, [path, mood, variant, timbre = speaker.timbre] {
          Sound sound = speak(moodPhrase(mood, variant), timbre, seedOf(path));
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
