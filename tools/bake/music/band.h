#pragma once

#include <string>
#include <vector>

#include "bake/core/media.h"

namespace bw::bake {

struct Note {
  double start = 0;  // Seconds.
  double length = 0;
  int pitch = 60;  // As in MIDI.
  int velocity = 70;
};

// What one player plays.
struct Track {
  std::string instrument;
  double lufs = -24;
  double pan = 0;  // From -1, left, to 1.
  std::vector<Note> notes;
};

// The C around which an instrument sounds best, or the note that strikes a drum. Throws for an unknown name.
int homePitch(const std::string& instrument);

// Plays each track on the instrument bank and mixes them in stereo, each at its own loudness.
Sound perform(const std::vector<Track>& tracks, double seconds);

}  // namespace bw::bake
