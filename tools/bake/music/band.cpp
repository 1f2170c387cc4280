/*
 * Renders tracks through FluidSynth, one synthesiser for each, and mixes them. For a track with
 * notes, perform builds a Player, which loads the instrument bank and selects the track's sound;
 * play then alternates between rendering up to the next start or end of a note and sending that
 * change. Each part is brought to its own loudness before it joins the mix. The instrument table
 * also supplies the pitches that homePitch returns.
 */
#include "bake/music/band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include "bake/sound/mastering.h"

namespace bw::bake {
namespace {

constexpr const char* kInstrumentBank = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kRate = 44100;
// Marks a drum in place of a program; real programs start at 0, so the two can't clash.
constexpr int kDrumKit = -1;

struct Instrument {
  std::string_view name;
  int program;  // General MIDI, from 0.
  int homePitch;
};

constexpr Instrument kInstruments[] = {
    {"epiano", 4, 60},          {"celesta", 8, 72},       {"musicbox", 10, 72},    {"vibraphone", 11, 60},
    {"marimba", 12, 60},        {"xylophone", 13, 72},    {"accordion", 21, 60},   {"harmonica", 22, 60},
    {"guitar", 24, 48},         {"ukulele", 24, 60},      {"upright", 32, 36},     {"fretless", 35, 36},
    {"pizzicato", 45, 60},      {"pizzbass", 45, 36},     {"harp", 46, 60},        {"strings", 49, 60},
    {"choir", 53, 60},          {"tuba", 58, 36},         {"horn", 60, 60},        {"oboe", 68, 60},
    {"bassoon", 70, 48},        {"clarinet", 71, 60},     {"flute", 73, 72},       {"panflute", 75, 60},
    {"ocarina", 79, 72},        {"pad", 89, 60},          {"banjo", 105, 60},      {"kalimba", 108, 60},
    {"steelpan", 114, 60},      {"kick", kDrumKit, 36},   {"rim", kDrumKit, 37},   {"tambourine", kDrumKit, 54},
    {"bongo", kDrumKit, 61},    {"conga", kDrumKit, 64},  {"guiro", kDrumKit, 73}, {"woodblock", kDrumKit, 77},
    {"triangle", kDrumKit, 81}, {"shaker", kDrumKit, 82},
};

const Instrument& instrumentNamed(const std::string& name) {
  const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
  if (found == std::end(kInstruments)) throw std::runtime_error("no instrument " + name);
  return *found;
}

// One synthesiser with one instrument on it.
class Player {
 public:
  explicit Player(const Track& track) {
    // The library's start-up is not safe on several threads at once.
    static std::mutex startUp;
    // Held until the constructor ends, so banks load one at a time, while playing may overlap.
    const std::lock_guard lock(startUp);
    // The settings have to be in place before new_fluid_synth reads them. This one loads only the
    // samples of selected sounds.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.5);
    synth_.reset(new_fluid_synth(settings_.get()));
    const int bank = fluid_synth_sfload(synth_.get(), kInstrumentBank, 0);
    // A throw here still frees the settings and the synthesiser, which the members already own.
    if (bank == FLUID_FAILED) throw std::runtime_error(std::string("cannot read ") + kInstrumentBank);

    constexpr int kPanControl = 10, kReverbControl = 91, kDrumBank = 128;
    const int program = instrumentNamed(track.instrument).program;
    // The drum kit is program 0 of bank 128, so max turns the -1 into 0.
    fluid_synth_program_select(synth_.get(), 0, bank, program == kDrumKit ? kDrumBank : 0, std::max(program, 0));
    // Maps -1, 0 and 1 to 1, 64 and 127.
    fluid_synth_cc(synth_.get(), 0, kPanControl, static_cast<int>(64 + 63 * track.pan));
    fluid_synth_cc(synth_.get(), 0, kReverbControl, 64);
  }

  Sound play(const std::vector<Note>& notes, double seconds) {
    struct Change {
      double time;
      int velocity;  // 0 ends the note, and sorts before a start at the same time.
      int pitch;
      // clang-tidy 14 takes the 0 that a defaulted <=> compares with for a null pointer.
      auto operator<=>(const Change&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    std::vector<Change> changes;
    for (const Note& note : notes) {
      changes.push_back({note.start, note.velocity, note.pitch});
      changes.push_back({note.start + note.length, 0, note.pitch});
    }
    // An end at 2.0 goes before a start at 2.0, so a repeated pitch sounds again instead of being
    // cut off at once.
    std::sort(changes.begin(), changes.end());

    Sound sound{.rate = kRate, .channels = 2};
    for (const Change& change : changes) {
      // Changes past the end are pulled back to it, so the sound never outgrows `seconds`.
      playOn(sound, std::min(change.time, seconds));
      fluid_synth_noteon(synth_.get(), 0, change.pitch, change.velocity);
    }
    playOn(sound, seconds);
    return sound;
  }

 private:
  void playOn(Sound& sound, double until) {
    const int done = static_cast<int>(sound.samples.size());
    // Counted from the start of the sound, so rounding errors don't add up. With 22050 frames
    // done, 1.0 s asks for 44100 - 22050 more; a change at the same time asks for none.
    const int frames = static_cast<int>(std::lround(until * kRate)) - done / 2;
    if (frames <= 0) return;
    sound.samples.resize(done + 2 * frames);
    // Fetched after the resize, which can move the samples.
    float* out = sound.samples.data();
    fluid_synth_write_float(synth_.get(), frames, out, done, 2, out, done + 1, 2);
  }

  // Declared before synth_ so as to be destroyed after it, since the synthesiser uses the
  // settings.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
};

}  // namespace

int homePitch(const std::string& instrument) {
  return instrumentNamed(instrument).homePitch;
}

Sound perform(const std::vector<Track>& tracks, double seconds) {
  Sound mix{.rate = kRate, .channels = 2};
  for (const Track& track : tracks) {
    // A player without notes has no loudness to match, and a second voice that the score leaves
    // unnamed would fail the look-up in Player.
    if (track.notes.empty()) continue;
    Sound part = Player(track).play(track.notes, seconds);
    // A part measured at -30 with a target of -24 gets 6.
    amplify(part, track.lufs - loudness(part));
    mixInto(mix, part);
  }
  return mix;
}

}  // namespace bw::bake
