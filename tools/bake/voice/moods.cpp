#include "bake/voice/moods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <stdexcept>

namespace bw::bake {
namespace {

constexpr int kTakes = 8;  // at the most, of one mood by one speaker

// Repeatable choices for one variant.
class Chance {
 public:
  explicit Chance(std::uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15ULL + 1) {}

  double between(double least, double most) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return least + (most - least) * static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
  }

 private:
  std::uint64_t state_;
};

// What a mood's recipe gets to work with.
struct Take {
  int variant;   // From 0.
  double shift;  // Semitones for the whole phrase.
  double pace;   // Stretches every time.
  Chance& chance;

  // One of `options`, by the variant, so that neighbours differ.
  template <typename T>
  T pick(std::initializer_list<T> options) const {
    return options.begin()[variant % options.size()];
  }
  bool odd() const { return variant % 2 == 1; }

  Syllable syllable(double start, double length, std::vector<Point> pitch,
                    std::vector<std::pair<double, VowelName>> vowels) const {
    for (Point& point : pitch) point.value += shift;
    return {.start = start * pace, .length = length * pace, .pitch = std::move(pitch), .vowels = std::move(vowels)};
  }
};

using Vowels = std::vector<std::pair<double, VowelName>>;

Vowels steady(VowelName vowel) {
  return {{0, vowel}};
}
Vowels glide(VowelName from, VowelName to, double at = 0.5, double over = 0.25) {
  return {{at - over / 2, from}, {at + over / 2, to}};
}

// "Eek!": a sudden leap up and a quick drop. Kept short.
Phrase scared(const Take& take) {
  Syllable s = take.syllable(0, 0.46 + 0.04 * take.chance.between(-1, 1), {{0, 6}, {0.18, 11}, {0.6, 10}, {1, 6}},
                             steady(take.pick<VowelName>({'i', 'a', 'e'})));
  s.attack = 0.012;
  s.release = 0.1;
  s.breath = 0.25;
  s.aspirate = take.odd() ? 0.03 : 0;
  s.tremble = 0.2;
  s.trembleHertz = 11;
  return {{s}};
}

// "Oh!": a short rise, as when something comes out of nowhere.
Phrase surprised(const Take& take) {
  const double length = 0.52 + 0.02 * take.chance.between(-1, 1);
  const Vowels vowels = take.pick<Vowels>({steady('o'), glide('u', 'o', 0.2), glide('a', 'o', 0.35), {{0, 'u'}}});
  Syllable s = take.syllable(0, length, {{0, -1}, {0.35, 4}, {1, take.odd() ? 7.0 : 6.0}}, vowels);
  s.aspirate = take.variant % 4 == 1 ? 0.04 : 0;
  s.attack = 0.02;
  s.release = 0.12;
  return {{s}};
}

// "Duh": dull, flat and falling.
Phrase daa(const Take& take) {
  const double length = 0.52 + 0.02 * take.chance.between(-1, 1);
  Syllable s = take.syllable(0, length, {{0, 0.5}, {0.3, 1}, {1, -4.5}},
                             steady(take.pick<VowelName>({'a', '@', 'a', '@', 'o'})));
  s.plosive = true;
  s.attack = 0.015;
  s.release = 0.14;
  return {{s}};
}

// A wavering "oo-oo": the voice shakes with fear.
Phrase afraid(const Take& take) {
  const double length = 0.72 + 0.06 * take.chance.between(-1, 1);
  const Vowels vowels = take.pick<Vowels>({glide('u', 'o', 0.6, 0.4), steady('e'), glide('o', 'u', 0.5), steady('u')});
  Syllable s = take.syllable(0, length, {{0, 3}, {0.25, 6}, {1, take.odd() ? 1.0 : 3.0}}, vowels);
  s.vibratoCents = 70;
  s.vibratoHertz = 8.5;
  s.vibratoDelay = 0.02;
  s.tremble = 0.45;
  s.trembleHertz = 7.5;
  s.breath = 0.2;
  s.attack = 0.06;
  s.release = 0.18;
  return {{s}};
}

// "Whoa-oa-oa": wobbling round and sliding down.
Phrase dizzy(const Take& take) {
  const double length = 1.1 + 0.1 * take.chance.between(-1, 1);
  const VowelName second = take.pick<VowelName>({'a', 'o', '@'});
  Syllable s = take.syllable(0, length, {{0, 5}, {0.5, 2}, {1, -4}},
                             {{0, 'u'}, {0.12, 'o'}, {0.35, second}, {0.55, 'o'}, {0.75, second}, {0.95, 'o'}});
  s.vibratoCents = 160;
  s.vibratoHertz = 3.2 + 0.4 * take.chance.between(-1, 1);
  s.vibratoDelay = 0.05;
  s.attack = 0.06;
  s.release = 0.25;
  return {{s}};
}

// "Waa-aa-aah": sobs that break and fall.
Phrase cry(const Take& take) {
  Phrase phrase;
  const int sobs = 2 + take.variant % 2;
  double start = 0;
  for (int sob = 0; sob < sobs; ++sob) {
    const double length = (sob + 1 == sobs ? 0.55 : 0.36) + 0.04 * take.chance.between(-1, 1);
    const double top = 7 - 1.5 * sob;
    Syllable s =
        take.syllable(start, length, {{0, top - 3}, {0.12, top}, {1, top - 5}},
                      sob == 0 ? Vowels{{0, 'u'}, {0.15, 'a'}} : steady(take.pick<VowelName>({'a', 'e', 'a'})));
    s.breath = 0.3;
    s.vibratoCents = 60;
    s.vibratoHertz = 6;
    s.vibratoDelay = 0.05;
    s.attack = 0.03;
    s.release = 0.12;
    s.aspirate = sob > 0 ? 0.05 : 0;
    phrase.syllables.push_back(s);
    start += length + 0.05;
  }
  return phrase;
}

// "Mmm-mm!": savouring something good.
Phrase tasty(const Take& take) {
  Phrase phrase;
  const double first = 0.75 + 0.08 * take.chance.between(-1, 1);
  Syllable hum = take.syllable(0, first, {{0, 0}, {0.4, 4}, {1, 2}}, steady('m'));
  hum.vibratoCents = 30;
  hum.attack = 0.08;
  hum.release = 0.12;
  phrase.syllables.push_back(hum);
  const double gap = first + 0.08;
  if (take.odd()) {
    Syllable ah = take.syllable(gap, 0.55, {{0, 3}, {0.3, 6}, {1, 1}}, {{0, 'm'}, {0.25, 'a'}});
    ah.release = 0.2;
    phrase.syllables.push_back(ah);
  } else {
    for (int bite = 0; bite < 2; ++bite) {
      Syllable mm = take.syllable(gap + 0.32 * bite, 0.26, {{0, 2.0 + bite}, {1, 4.0 + 2 * bite}},
                                  take.pick<Vowels>({steady('m'), {{0, 'n'}, {0.4, 'a'}}, {{0, 'm'}, {0.5, 'o'}}}));
      mm.attack = 0.03;
      phrase.syllables.push_back(mm);
    }
  }
  return phrase;
}

// "Hm-RAH!": low and rough.
Phrase angryBig(const Take& take) {
  Syllable hm = take.syllable(0, 0.16, {{0, -2}, {1, -1}}, steady(take.pick<VowelName>({'m', 'r', 'n'})));
  hm.growl = 0.5;
  hm.attack = 0.02;
  hm.release = 0.04;
  Syllable rah = take.syllable(0.17, 0.5 + 0.06 * take.chance.between(-1, 1), {{0, 1}, {0.25, 3}, {1, -3}},
                               {{0, 'r'}, {0.15, 'a'}});
  rah.growl = 0.7;
  rah.attack = 0.025;
  rah.release = 0.14;
  rah.level = 1.3;
  return {{hm, rah}};
}

// "Hmph!": a short huff.
Phrase angrySmall(const Take& take) {
  Syllable s =
      take.syllable(0, 0.42 + 0.04 * take.chance.between(-1, 1), {{0, 2}, {1, -2}},
                    take.pick<Vowels>({{{0, 'm'}, {0.7, 'm'}, {0.9, '@'}}, steady('@'), glide('m', 'e', 0.6)}));
  s.growl = 0.3;
  s.aspirate = take.odd() ? 0.04 : 0;
  s.breath = 0.2;
  s.attack = 0.02;
  s.release = 0.1;
  return {{s}};
}

// A soft, unsure "ooh...". Some variants slide down, "whoa", as when something tips.
Phrase careful(const Take& take) {
  const bool tipping = take.variant == 3 || take.variant == 4 || take.variant == 5 || take.variant == 7;
  if (tipping) {
    Syllable s = take.syllable(0, 0.75 + 0.06 * take.chance.between(-1, 1), {{0, 5}, {0.3, 6}, {1, -4}},
                               {{0, 'u'}, {0.18, 'o'}, {0.5, 'a'}});
    s.vibratoCents = 40;
    s.release = 0.2;
    return {{s}};
  }
  Phrase phrase;
  const int count = 1 + take.variant % 2;
  for (int i = 0; i < count; ++i) {
    Syllable s = take.syllable(0.34 * i, count == 1 ? 0.6 : 0.3, {{0, 1.0 - i}, {0.5, 2.5 - i}, {1, 0.0 - i}},
                               steady(take.pick<VowelName>({'u', 'o', 'm'})));
    s.breath = 0.15;
    s.attack = 0.05;
    s.release = 0.1;
    phrase.syllables.push_back(s);
  }
  return phrase;
}

// "Duh-huh": goofy, low, lazy.
Phrase dufus(const Take& take) {
  Syllable duh = take.syllable(0, 0.28, {{0, 0}, {0.5, 1}, {1, -2}}, steady('@'));
  duh.plosive = true;
  duh.release = 0.06;
  Syllable huh = take.syllable(0.3, 0.36 + 0.04 * take.chance.between(-1, 1), {{0, take.odd() ? 3.0 : 2.0}, {1, -7}},
                               steady(take.pick<VowelName>({'@', 'o', 'u'})));
  huh.aspirate = 0.05;
  huh.release = 0.12;
  return {{duh, huh}};
}

// "Hehe...": a small, nervous laugh that drops away.
Phrase embarrassed(const Take& take) {
  Phrase phrase;
  const int count = 2 + take.variant % 2;
  for (int i = 0; i < count; ++i) {
    Syllable s = take.syllable(0.17 * i, 0.15, {{0, 5.0 - 1.5 * i}, {1, 3.5 - 1.5 * i}},
                               steady(take.pick<VowelName>({'e', 'i', '@'})));
    s.aspirate = 0.035;
    s.breath = 0.2;
    s.attack = 0.015;
    s.release = 0.05;
    s.level = 1 - 0.15 * i;
    phrase.syllables.push_back(s);
  }
  Syllable tail = take.syllable(0.17 * count + 0.03, 0.3, {{0, 1}, {1, -2}}, steady('e'));
  tail.breath = 0.25;
  tail.release = 0.15;
  tail.level = 0.7;
  phrase.syllables.push_back(tail);
  return phrase;
}

// "Hmm?": a hum that rises into a question.
Phrase examine(const Take& take) {
  const Vowels vowels = take.pick<Vowels>({steady('m'), {{0, 'm'}, {0.6, 'm'}, {0.8, 'u'}}, steady('m'), {{0, 'o'}}});
  Syllable s = take.syllable(0, 0.62 + 0.08 * take.chance.between(-1, 1),
                             {{0, 0}, {0.45, -1}, {1, take.odd() ? 6.0 : 5.0}}, vowels);
  s.attack = 0.05;
  s.release = 0.1;
  return {{s}};
}

// "Ah-ha!": bright, going up.
Phrase happy(const Take& take) {
  const VowelName vowel = take.pick<VowelName>({'a', 'e', 'a', 'o'});
  Syllable one = take.syllable(0, 0.22, {{0, 0}, {1, 2}}, steady(vowel));
  one.release = 0.05;
  Syllable two = take.syllable(0.25, 0.38 + 0.04 * take.chance.between(-1, 1), {{0, 4}, {0.4, 8}, {1, 6}},
                               take.odd() ? Vowels{{0, 'i'}, {0.2, vowel}} : steady(vowel));
  two.aspirate = take.odd() ? 0 : 0.04;
  two.vibratoCents = 30;
  two.release = 0.12;
  return {{one, two}};
}

// "Haaah": a long breath out.
Phrase relieved(const Take& take) {
  Syllable s =
      take.syllable(0, 0.8 + 0.08 * take.chance.between(-1, 1), {{0, 3}, {0.3, 2}, {1, -3}},
                    take.pick<Vowels>({glide('a', '@', 0.6, 0.5), glide('e', '@', 0.5), glide('o', 'u', 0.6)}));
  s.aspirate = 0.08;
  s.breath = 0.3;
  s.attack = 0.1;
  s.release = 0.25;
  return {{s}};
}

// "Ohhh": a slow and heavy fall.
Phrase sadBig(const Take& take) {
  Syllable s = take.syllable(0, 0.95 + 0.08 * take.chance.between(-1, 1), {{0, 2}, {0.25, 3}, {1, -5}},
                             take.pick<Vowels>({steady('o'), glide('a', 'o', 0.5), steady('u'), glide('o', 'u', 0.6)}));
  s.vibratoCents = 45;
  s.vibratoHertz = 4.5;
  s.breath = 0.2;
  s.attack = 0.08;
  s.release = 0.3;
  return {{s}};
}

// "Aww": a small fall.
Phrase sadSmall(const Take& take) {
  Syllable s = take.syllable(0, 0.6 + 0.05 * take.chance.between(-1, 1), {{0, 3}, {1, -3.5}},
                             take.pick<Vowels>({glide('a', 'o', 0.6), glide('a', 'u', 0.5), steady('o')}));
  s.breath = 0.15;
  s.vibratoCents = 25;
  s.attack = 0.05;
  s.release = 0.18;
  return {{s}};
}

// "Wee-oo!": big jumps for the fun of it.
Phrase silly(const Take& take) {
  Syllable one = take.syllable(0, 0.26, {{0, 4}, {1, 10}}, take.odd() ? Vowels{{0, 'u'}, {0.3, 'i'}} : steady('i'));
  one.release = 0.05;
  Syllable two = take.syllable(0.28, 0.34 + 0.04 * take.chance.between(-1, 1), {{0, 8}, {1, -1}},
                               take.pick<Vowels>({steady('u'), glide('e', 'o'), steady('o')}));
  two.vibratoCents = 90;
  two.vibratoHertz = 9;
  two.vibratoDelay = 0.05;
  two.release = 0.1;
  return {{one, two}};
}

// "Mm-hm!" or "hee": a little pleased sound.
Phrase smallHappy(const Take& take) {
  Syllable s = take.syllable(0, 0.55 + 0.04 * take.chance.between(-1, 1), {{0, -1}, {1, 5}},
                             take.pick<Vowels>({glide('m', 'e', 0.4), steady('i'), glide('m', 'a', 0.3), steady('m')}));
  s.aspirate = take.variant % 4 == 1 ? 0.04 : 0;
  s.attack = 0.03;
  s.release = 0.1;
  return {{s}};
}

// "Yaa-aay!": as high as it goes.
Phrase superHappy(const Take& take) {
  const Vowels vowels = take.pick<Vowels>(
      {{{0, 'i'}, {0.12, 'a'}, {0.8, 'a'}, {1, 'i'}}, glide('u', 'i', 0.15), {{0, 'i'}, {0.12, 'e'}}});
  Syllable s =
      take.syllable(0, 0.85 + 0.08 * take.chance.between(-1, 1), {{0, 1}, {0.5, 7}, {0.75, 9}, {1, 8}}, vowels);
  s.vibratoCents = 50;
  s.vibratoHertz = 6.5;
  s.vibratoDelay = 0.4;
  s.attack = 0.04;
  s.release = 0.2;
  s.level = 1.2;
  return {{s}};
}

// Which way a mood's tune goes as a whole: up, as a question or joy does, down, as sadness does, or either.
enum class Heading { up, down, free };

struct Mood {
  Phrase (*recipe)(const Take&);
  double lufs;
  Heading heading = Heading::free;
};

const std::map<std::string, Mood>& moods() {
  static const std::map<std::string, Mood> kMoods{
      {"afraid", {afraid, -18}},
      {"angryBig", {angryBig, -16}},
      {"angrySmall", {angrySmall, -17}},
      {"careful", {careful, -19, Heading::down}},
      {"cry", {cry, -17}},
      {"daa", {daa, -17, Heading::down}},
      {"dizzy", {dizzy, -17}},
      {"dufus", {dufus, -17, Heading::down}},
      {"embarrassed", {embarrassed, -19}},
      {"examine", {examine, -18, Heading::up}},
      {"happy", {happy, -16}},
      {"relieved", {relieved, -18, Heading::down}},
      {"sadBig", {sadBig, -17, Heading::down}},
      {"sadSmall", {sadSmall, -18, Heading::down}},
      {"scared", {scared, -16}},
      {"silly", {silly, -16}},
      {"smallHappy", {smallHappy, -17, Heading::up}},
      {"superHappy", {superHappy, -15, Heading::up}},
      {"surprised", {surprised, -16, Heading::up}},
      {"tasty", {tasty, -17}},
  };
  return kMoods;
}

const Mood& moodNamed(const std::string& name) {
  const auto found = moods().find(name);
  if (found == moods().end()) throw std::runtime_error("no mood " + name);
  return found->second;
}

// The shapes that a take lays over its mood's contour, from the start of the phrase (0) to its end (1), between -1 and
// 1: mostly cosines of one to six half turns, which share nothing with each other, so that no two takes of a mood
// sound alike: a fall, an arch, a zigzag, a double hop, a wobble, a trill, or their mirror images.
enum class Tune { fall, rise, arch, dip, zigzag, zagzig, hops, dips, wobble, trill, again };

constexpr std::array kFreeTunes{Tune::fall, Tune::arch, Tune::zigzag, Tune::hops,
                                Tune::rise, Tune::dip,  Tune::zagzig, Tune::dips};
// A mood that heads somewhere keeps doing so in every take: these are the tunes of a rising mood, none of which
// brings it down, and a falling mood takes their mirror images. Instead of the way back it goes its way twice over.
constexpr std::array kHeadingTunes{Tune::rise,  Tune::arch,   Tune::zigzag, Tune::hops,
                                   Tune::again, Tune::wobble, Tune::dips,   Tune::trill};

double tuneAt(Tune tune, double at) {
  using std::numbers::pi;
  const auto turns = [at](int halves) { return std::cos(halves * pi * at); };
  switch (tune) {
    case Tune::fall: return turns(1);
    case Tune::rise: return -turns(1);
    case Tune::arch: return -turns(2);
    case Tune::dip: return turns(2);
    case Tune::zigzag: return turns(3);
    case Tune::zagzig: return -turns(3);
    case Tune::hops: return -turns(4);
    case Tune::dips: return turns(4);
    case Tune::wobble: return turns(5);
    case Tune::trill: return turns(6);
    // Without the part of it that is a rise, which `rise` has.
    case Tune::again: return -std::cos(pi * std::fmod(2 * at, 1.0)) + 0.424 * turns(1);
  }
  return 0;
}

// Where a syllable has a pitch: after its breath, to its end, for the ear follows a fading voice to the last.
std::pair<double, double> voicedPart(const Syllable& s) {
  return {s.start + s.aspirate + s.attack / 2, s.start + s.length};
}

// The middle pitch of a phrase between two shares of its time, over what is voiced there. The ear takes the height of
// a voice from where it dwells, so quick slides count for nothing.
double medianPitch(const Phrase& phrase, double from, double to) {
  constexpr double kSlide = 40;    // semitones a second
  constexpr double kStep = 0.005;  // seconds
  const double end = phrase.syllables.back().start + phrase.syllables.back().length;
  std::vector<double> heard;
  for (int k = 0; k < 32; ++k) {
    const double time = end * std::lerp(from, to, (k + 0.5) / 32);
    for (const Syllable& s : phrase.syllables) {
      const auto [voicedFrom, voicedTo] = voicedPart(s);
      if (time < voicedFrom || time > voicedTo) continue;
      const double here = curveAt(s.pitch, (time - s.start) / s.length);
      const double next = curveAt(s.pitch, (time + kStep - s.start) / s.length);
      if (std::abs(next - here) < kSlide * kStep) heard.push_back(here);
    }
  }
  if (heard.empty()) return 0;
  std::ranges::nth_element(heard, heard.begin() + static_cast<std::ptrdiff_t>(heard.size() / 2));
  return heard[heard.size() / 2];
}

// A mood that heads somewhere ends a good step from where it began, whatever its take's tune did to it: where it
// falls short, the whole phrase is tilted its way.
void keepHeading(Phrase& phrase, Heading heading) {
  constexpr double kLeast = 3;  // semitones, from 5 to 30 % of its time against 60 to 90 %
  if (heading == Heading::free) return;
  const double lean = heading == Heading::down ? -1 : 1;
  const double gone = lean * (medianPitch(phrase, 0.6, 0.9) - medianPitch(phrase, 0.05, 0.3));
  if (gone >= kLeast) return;
  const double end = phrase.syllables.back().start + phrase.syllables.back().length;
  // The two stretches lie 0.575 of the phrase apart.
  const double tilt = lean * (kLeast - gone) / 0.575;
  for (Syllable& s : phrase.syllables) {
    for (Point& point : s.pitch) point.value += tilt * ((s.start + point.at * s.length) / end - 0.5);
  }
}

// Lays a tune over the voiced parts of the phrase one after another, as a listener follows it, wide enough against
// the mood's own contour to be heard as a tune of its own. A mood that heads somewhere first gets a rise or fall of
// its own of at least `kHeading`, so that every tune can be laid over it without turning it round.
void bend(Phrase& phrase, Tune tune, Heading heading, const Manner& manner) {
  // Against the mood's own swing, so that two takes share less than half of what is heard; within what a voice can.
  constexpr double kReach = 2;
  constexpr double kReachHeading = 1.8;
  constexpr double kLeast = 2.5;
  constexpr double kMost = 4.5;
  constexpr double kHeading = 3;  // semitones either side of the middle
  constexpr int kPoints = 16;
  const double lean = heading == Heading::down ? -1 : 1;
  double voiced = 0;
  for (const Syllable& s : phrase.syllables) voiced += voicedPart(s).second - voicedPart(s).first;
  // Where each point of each syllable lies in what is heard, from 0 to 1.
  std::vector<std::vector<double>> places;
  double before = 0;  // voiced seconds in the syllables before
  for (const Syllable& s : phrase.syllables) {
    const auto [from, to] = voicedPart(s);
    std::vector<double>& place = places.emplace_back();
    for (int k = 0; k <= kPoints; ++k) {
      const double heard = before + std::clamp(s.start + k * s.length / kPoints - from, 0.0, to - from);
      place.push_back(heard / voiced);
    }
    before += to - from;
  }
  const auto rise = [](double place) { return -std::cos(std::numbers::pi * place); };
  // The mood's own contour: its middle, its swing and how far it goes the way it heads, weighed by length.
  const auto measure = [&](const auto& valueAt) {
    double sum = 0, squares = 0, along = 0, rises = 0, weight = 0;
    for (size_t i = 0; i < phrase.syllables.size(); ++i) {
      const double length = phrase.syllables[i].length;
      for (int k = 0; k <= kPoints; ++k) {
        const double value = valueAt(i, k);
        sum += value * length;
        squares += value * value * length;
        along += value * rise(places[i][k]) * length;
        rises += rise(places[i][k]) * rise(places[i][k]) * length;
        weight += length;
      }
    }
    const double middle = sum / weight;
    return std::array{middle, std::sqrt(std::max(0.0, squares / weight - middle * middle)), along / rises};
  };
  const auto own = [&](size_t i, int k) {
    return curveAt(phrase.syllables[i].pitch, static_cast<double>(k) / kPoints);
  };
  const auto [middle, swing, heads] = measure(own);
  // A wide contour is narrowed rather than outgrown, so that a voice stays within its range.
  const double squeeze = std::min(1.0, kMost / (kReach * std::max(swing, 1e-9)));
  const double tilt = heading == Heading::free ? 0 : std::max(0.0, kHeading - lean * heads * squeeze);
  const auto base = [&](size_t i, int k) {
    return middle + squeeze * (own(i, k) - middle) + lean * tilt * rise(places[i][k]);
  };
  const double depth = std::max(kLeast, (heading == Heading::free ? kReach : kReachHeading) * measure(base)[1]);
  for (size_t i = 0; i < phrase.syllables.size(); ++i) {
    std::vector<Point> bent;
    for (int k = 0; k <= kPoints; ++k) {
      const double inPhrase = std::pow(places[i][k], manner.lateness);
      bent.push_back(
          {static_cast<double>(k) / kPoints, manner.range * (base(i, k) + lean * depth * tuneAt(tune, inPhrase))});
    }
    phrase.syllables[i].pitch = std::move(bent);
  }
}

}  // namespace

Phrase moodPhrase(const std::string& mood, int take, const Manner& manner) {
  const int index = take - 1;
  if (index < 0 || index >= kTakes) throw std::runtime_error("no take of " + mood);
  const Mood& recipe = moodNamed(mood);
  // The seed must not change between builds, so the mood's name is hashed here rather than by the library.
  std::uint64_t seed = 0xcbf29ce484222325ULL;
  for (const char letter : mood) seed = (seed ^ static_cast<unsigned char>(letter)) * 0x100000001b3ULL;
  Chance chance(seed ^ static_cast<std::uint64_t>(take) ^ (static_cast<std::uint64_t>(manner.firstTune) << 8));
  const double pace = manner.pace * chance.between(0.92, 1.08);
  const double shift = chance.between(-1.5, 1.5);
  const Take said{.variant = (index + manner.firstSounds) % kTakes, .shift = shift, .pace = pace, .chance = chance};
  Phrase phrase = recipe.recipe(said);
  const auto& tunes = recipe.heading == Heading::free ? kFreeTunes : kHeadingTunes;
  bend(phrase, tunes[(index + manner.firstTune) % kTakes], recipe.heading, manner);
  keepHeading(phrase, recipe.heading);
  return phrase;
}

double moodLoudness(const std::string& mood) {
  return moodNamed(mood).lufs;
}

}  // namespace bw::bake
