#pragma once

#include "bake/core/media.h"

namespace bw::bake {

// Gated, K-weighted loudness in LUFS. A sound shorter than one 400 ms block is measured whole.
double loudness(const Sound& sound);

void amplify(Sound& sound, double decibels);
// Adds `part` to `mix` from that moment on, making `mix` longer if need be. Both have the same rate and channels.
void mixInto(Sound& mix, const Sound& part, double seconds = 0);
// Takes the edge off what lies above `hertz`.
void soften(Sound& sound, double hertz);
void fadeEnds(Sound& sound, double secondsIn, double secondsOut);
// Cuts the sound at `seconds` and lays what rang on past that over its start, so that it loops without a seam.
void closeLoop(Sound& sound, double seconds);
// Turns a loop round so that it begins where it crosses zero at its quietest: it is first heard out of silence, and a
// start far from zero would click.
void startLoopAtRest(Sound& loop);

// Brings the sound to that loudness and rounds off the peaks that would then come near full scale.
void master(Sound& sound, double lufs);

}  // namespace bw::bake
