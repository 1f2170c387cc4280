#pragma once

#include <vector>

#include "foundation/common/screen_metrics.h"
#include "platform/core/geometry.h"

namespace bw {

// One piece of the dotted path from a puzzle button to the next.
struct PathLinePlace {
  // The puzzle that it leads away from.
  int index = 1;
  // The picture "line_type_" + type, `type` times kLineStep long.
  int type = 1;
  // Of the picture's left-bottom corner, in page coordinates.
  Vec2 at;
  double rotation = 0;
  // Stretches the picture to the exact gap between the two buttons.
  double stretch = 1;
};

// Where a chapter's buttons and path lines stand, in the coordinates of a 2048 x 1536 page with its origin at the top
// left. The buttons wind down the left of the planet, under it and up its right side, and keep their touch areas off
// each other, the planet, the title and the page arrows on every screen from 4:3 to 16:9.
struct ChapterLayout {
  std::vector<Vec2> levelsPos;
  std::vector<PathLinePlace> linesPos;
};

namespace map_layout {

inline constexpr int kMaxPuzzles = 17;
inline constexpr double kLineStep = 40;
inline constexpr int kLineTypes = 18;
inline constexpr double kLineThickness = 24;
// Of the button's ring, which the lines stop short of.
inline constexpr double kRingRadius = 66;
inline constexpr double kButtonH = 161.5;
// The planet picture's square on the page.
inline constexpr double kPlanetSide = 764;
inline constexpr Vec2 kPlanetCentre{ScreenMetrics::halfW, ScreenMetrics::halfH + 90};

}  // namespace map_layout

// The step between the columns of buttons; the touch area of a button is 0.95 of it.
double columnStep(const ScreenMetrics& screen);
// `puzzles` beyond kMaxPuzzles get no place.
ChapterLayout layOutChapter(int puzzles, double columnStep);

}  // namespace bw
