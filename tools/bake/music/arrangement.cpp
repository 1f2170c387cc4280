/*
 * Turns a parsed score into timed notes for each instrument and renders them as finished sound.
 * Constructing an Arranger writes the whole piece: each turn of the form expands its section's
 * words into strokes, places them by beat and moves firstBeat_ on. Within a turn, bars_ sets the
 * length of the patterns, and chords_ gives the harmony, the bass and the doubling voice their
 * roots. The tracks then go to perform, and the mix is softened, faded, closed into a loop if the
 * score asks for it, and mastered.
 */
#include "bake/music/arrangement.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "bake/music/band.h"
#include "bake/sound/mastering.h"

namespace bw::bake {
namespace {

constexpr double kRingOutSeconds = 1.6;
constexpr double kBrightestHertz = 6500;
// How far a swung half-beat comes late, in beats.
constexpr double kSwing = 0.14;

// Pitches are counted in steps of the major scale, from 0 at the key note.
int semitonesOf(int step) {
  constexpr std::array kMajor{0, 2, 4, 5, 7, 9, 11};
  const int octave = static_cast<int>(std::floor(step / 7.0));
  // Floor division keeps steps below the key note within the table: step -3 gives octave -1 and
  // index 4, so -12 + 7 = -5.
  return 12 * octave + kMajor[step - 7 * octave];
}

// "3" is the third, "1'" the octave and "5," the fifth below.
int stepOf(const std::string& word) {
  if (word[0] < '1' || word[0] > '7') throw std::runtime_error("no note " + word);
  return word[0] - '1' + 7 * static_cast<int>(std::ranges::count(word, '\'') - std::ranges::count(word, ','));
}

bool isInChord(int step, int root) {
  // The remainder of a negative number is negative in C++, hence the second one: step -3 over root
  // 0 gives 4, the chord's fifth.
  const int above = ((step - root) % 7 + 7) % 7;
  return above == 0 || above == 2 || above == 4;
}

// A word with the beats that it sounds for, the holds after it included.
struct Stroke {
  std::string word;
  double beat;
  double beats;
};

// A pattern shorter than `count` bars repeats.
std::vector<Stroke> strokesOf(const Bars& bars, size_t count, int beatsPerBar) {
  std::vector<Stroke> strokes;
  for (size_t bar = 0; bar < count && !bars.empty(); ++bar) {
    const std::vector<std::string>& words = bars[bar % bars.size()];
    const double beats = beatsPerBar / static_cast<double>(words.size());
    double beat = static_cast<double>(bar) * beatsPerBar;
    for (const std::string& word : words) {
      // A hold lengthens whatever came last, even a rest or a note in the bar before, so rests
      // stay in the list until the end. In four beats, "1 - . 3" leaves 1 at beat 0 for two beats
      // and 3 at beat 3.
      if (word == "-" && !strokes.empty()) {
        strokes.back().beats += beats;
      } else {
        strokes.push_back({word, beat, beats});
      }
      beat += beats;
    }
  }
  std::erase_if(strokes, [](const Stroke& stroke) { return stroke.word == "." || stroke.word == "-"; });
  return strokes;
}

class Arranger {
 public:
  explicit Arranger(const Score& score)
      : score_(score),
        lead_{score.lead, -21.5, -0.1},
        second_{score.second, -24, 0.3},
        harmony_{score.harmony.instrument, -28, -0.35},
        bass_{score.bass.instrument, -28, 0} {
    for (const Line& drum : score.drums) drums_.push_back({drum.instrument, -37, drums_.size() % 2 == 0 ? 0.4 : -0.4});
    for (const std::string& turn : score.form) addTurn(turn);
  }

  // The end of the last turn, since the constructor has moved firstBeat_ there.
  double seconds() const { return timeOf(0); }
  std::vector<Track> tracks() const {
    std::vector<Track> all{lead_, second_, harmony_, bass_};
    all.insert(all.end(), drums_.begin(), drums_.end());
    return all;
  }

 private:
  // One turn through a section. See the scores' README for the spelling.
  void addTurn(const std::string& turn) {
    const Section& section = score_.sections.at(static_cast<char>(std::toupper(turn[0])));
    // These two come first: strokes() cuts or repeats each pattern to bars_, and rootAt() reads
    // chords_.
    bars_ = section.tune.size();
    chords_ = strokes(section.chords);
    for (const Stroke& stroke : strokes(section.tune)) {
      const int step = stepOf(stroke.word);
      add(turn.ends_with('2') ? second_ : lead_, stroke, step);
      if (turn.ends_with('+') && stroke.beats >= 1) add(second_, stroke, chordNoteUnder(step, stroke), -12);
    }
    for (const Stroke& stroke : strokes(score_.harmony.pattern)) addHarmony(stroke);
    for (const Stroke& stroke : strokes(score_.bass.pattern)) add(bass_, stroke, chordNote(stroke));
    // A turn in a small letter plays the same section without drums.
    for (size_t i = 0; i < drums_.size() && std::isupper(turn[0]); ++i) {
      for (const Stroke& stroke : strokes(score_.drums[i].pattern)) {
        drums_[i].notes.push_back(
            {timeOf(stroke.beat), 0.1, homePitch(drums_[i].instrument), stroke.word == "X" ? 72 : 52});
      }
    }
    firstBeat_ += static_cast<double>(bars_) * score_.beatsPerBar;
  }

  void addHarmony(const Stroke& stroke) {
    if (stroke.word != "c") return add(harmony_, stroke, chordNote(stroke) - (rootAt(stroke) > 3 ? 7 : 0), -8);
    // Every chord is voiced within the same octave, so that one leads smoothly to the next.
    for (int step = -3; step <= 3; ++step) {
      // Seven neighbouring steps hold each note of the chord once; over root 3 they are -2, 0 and
      // 3.
      if (isInChord(step, rootAt(stroke))) add(harmony_, stroke, step, -12);
    }
  }

  std::vector<Stroke> strokes(const Bars& bars) const { return strokesOf(bars, bars_, score_.beatsPerBar); }

  int rootAt(const Stroke& stroke) const {
    int root = 0;
    for (const Stroke& chord : chords_) {
      // The last chord begun wins. The margin absorbs rounding in beats summed from fractions such
      // as thirds.
      if (chord.beat <= stroke.beat + 1e-6) root = stepOf(chord.word);
    }
    return root;
  }

  int chordNote(const Stroke& stroke) const { return rootAt(stroke) + stepOf(stroke.word); }

  // The nearest note of the chord that is at least a third lower.
  int chordNoteUnder(int step, const Stroke& stroke) const {
    for (step -= 2; !isInChord(step, rootAt(stroke));) --step;
    return step;
  }

  double timeOf(double beat) const {
    const double within = beat - std::floor(beat);
    // The delay is 0 on the beat, 0.07 at a quarter and 0.14 at the half, and it grows too slowly
    // to change the order of notes.
    const double late = score_.swings ? kSwing * (1 - std::abs(2 * within - 1)) : 0;
    return (firstBeat_ + beat + late) * 60 / score_.tempo;
  }

  void add(Track& track, const Stroke& stroke, int step, int louder = 0) const {
    const double start = timeOf(stroke.beat);
    const double inBar = std::fmod(stroke.beat, score_.beatsPerBar);
    const int accent = inBar == 0 ? 8 : inBar == std::floor(inBar) ? 2 : -4;
    // A phrase swells towards its middle.
    const double swell = 5 * std::sin(3.14 * std::fmod(stroke.beat / score_.beatsPerBar, 4) / 4);
    // The end is swung like the start, and 0.93 leaves a gap before the next note. On a turn's
    // first beat the velocity is 66 + 8 + 0 = 74 before `louder`.
    track.notes.push_back({.start = start,
                           .length = (timeOf(stroke.beat + stroke.beats) - start) * 0.93,
                           .pitch = homePitch(track.instrument) + score_.key + semitonesOf(step),
                           .velocity = 66 + louder + accent + static_cast<int>(swell)});
  }

  // Held by reference, so the score must outlive the Arranger.
  const Score& score_;
  Track lead_, second_, harmony_, bass_;
  std::vector<Track> drums_;
  // Of the turn being written.
  double firstBeat_ = 0;
  size_t bars_ = 0;
  std::vector<Stroke> chords_;
};

}  // namespace

// The ring-out lies beyond the musical length, and closeLoop gets that length without it.
// Mastering comes last, since the steps before it can change the loudness.
Sound arrangeAndPlay(const Score& score, double lufs) {
  const Arranger arranger(score);
  Sound sound = perform(arranger.tracks(), arranger.seconds() + kRingOutSeconds);
  soften(sound, kBrightestHertz);
  fadeEnds(sound, 0.008, kRingOutSeconds);
  if (score.loops) closeLoop(sound, arranger.seconds());
  master(sound, lufs);
  return sound;
}

}  // namespace bw::bake
