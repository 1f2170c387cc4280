#pragma once

#include "bake/effects/synth.h"

// Things that sound like what they are made of. `force` runs from 0, a touch, to 1, the hardest landing: harder
// means louder, longer and brighter all at once, as with real things.
namespace bw::bake::synth {

Wave woodKnock(double hertz, double force, int seed);
// A hollow box of sheet metal: a dull clank with a low boom inside.
Wave metalBox(double hertz, double force, int seed);
// A small piece of metal or glass that sings for `ring` seconds.
Wave metalTing(double hertz, double ring, double force);
Wave glassTing(double hertz, double ring, double force);
// A round soft body, filled with air: a padded bump whose pitch sags as it squashes.
Wave rubberBump(double hertz, double force, int seed);
// Sponge and cream: a muffled squash with a wet edge.
Wave cakeSquash(double force, int seed);
// Dense and waxy: a short dead thud.
Wave cheeseThud(double hertz, double force, int seed);
Wave gooSplat(double force, int seed);
// Whatever lands on grass: a thump under a rustle of blades.
Wave grassThud(double hertz, double force, int seed);

// A bubble of air in water: a sine whose pitch climbs as it dies.
Wave bubble(double hertz, double seconds, double climb);
// Air pushed past: noise through a moving band.
Wave whoosh(double seconds, const Curve& hertz, double resonance, int seed);
// A wet slide: noise through a band that darts about.
Wave squelch(double seconds, double hertz, double speed, int seed);

// The mouth shapes of a wordless voice, as their first three formants.
struct Vowel {
  double f1 = 0, f2 = 0, f3 = 0;
};
inline constexpr Vowel kOo{300, 870, 2240};
inline constexpr Vowel kOh{450, 800, 2830};
inline constexpr Vowel kAh{730, 1090, 2440};
inline constexpr Vowel kEh{530, 1840, 2480};
inline constexpr Vowel kMm{250, 1200, 2200};
// A creature's voice on a pitch curve, moving from one mouth shape to another, with a little breath in it.
Wave voiced(double seconds, const Curve& hertz, Vowel from, Vowel to, double breath, int seed);

}  // namespace bw::bake::synth
