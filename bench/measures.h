#pragma once

#include <string>

#include "foundation/types/difficulty.h"
#include "samples.h"

namespace bw::bench {

inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 768;

// A puzzle to measure, and what made it the heaviest of its chapter.
struct Heaviest {
  int chapter = 1;
  Difficulty mode = Difficulty::easy;
  int puzzle = 1;
  int level = 1;
  int movable = 0;  // pieces that move by physics
  int nodes = 0;    // that the level shows, scenery and ground included
  // The longest of the ticks in which the game scene of the whole chapter was built, in either mode.
  Seconds build{};
};

// Opens the chapter from its first level in either mode, as the level map does, and counts the blocks of each
// puzzle. The heaviest has the most pieces that move, and then the most nodes.
Heaviest findHeaviest(int chapter);

struct TickFigures {
  Samples ticks;  // in the game scene, without the one that builds it
  bool solved = false;
};
// Plays the puzzle by touch, without a window; paced, at the game's rate of ticks, else as fast as it can.
TickFigures measureTicks(const Heaviest& puzzle, bool paced);

struct ReplayFigures {
  double timesRealTime = 0;
  bool solved = false;
};
// Plays the whole chapter by touch, without a window, and compares the game's time with the time it took.
ReplayFigures measureReplay(int chapter, Difficulty mode);

struct FrameFigures {
  Samples frames;  // drawing the game scene and waiting for the driver to finish it
  int mostDrawCalls = 0;
  bool solved = false;
};
// Plays the puzzle by touch and draws a frame after each tick, halfway between it and the one before, into a window
// of 1024x768 that is shown nowhere. Paced as above.
FrameFigures measureFrames(int chapter, Difficulty mode, int puzzle, bool paced);

// Visits the menus, drawing each tick as above, and gives the scenes that were seen.
std::string visitMenus(double secondsEach);

// Starts the game in a real window, as the program does, and draws its first frame.
void drawFirstFrame();

// Plays the splash, drawing each tick, and gives the peak of resident memory while it played and the resident
// memory once the home screen has stood for a while.
struct SplashFigures {
  double peakMiB = 0;
  double homeMiB = 0;
};
SplashFigures playSplash();

// A still screen shown in a real window, in real time, as the game's main loop shows it.
enum class StillScreen { home, map, puzzle };
struct StillFigures {
  double coreShare = 0;  // of one processor, by the whole process
  double framesPerSecond = 0;
  int threads = 0;
};
StillFigures showStill(StillScreen screen, double seconds);

// Plays the puzzle by touch, as measureFrames() does, but in a real window and drawing as the main loop does on a
// 60 Hz display: a frame when a tick has changed the picture, and one between ticks while something moves fast.
struct DragFigures {
  double framesPerSecond = 0;
  Samples gapsMs;  // between two frames shown
  // While a piece is held: frames shown a second, and the waits between two frames of one drag.
  double dragFramesPerSecond = 0;
  Samples dragGapsMs;
  // How far the held piece travels on the screen from one frame shown to the next, in pixels, where it moves.
  Samples dragStepsPx;
  double coreShare = 0;
  bool solved = false;
};
DragFigures replayInWindow(const Heaviest& puzzle);

}  // namespace bw::bench
