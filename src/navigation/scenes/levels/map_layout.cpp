/*
 * Turns a number of puzzles into button places and the path lines that join them. slots builds one
 * path of 17 places, seven down the left, three under the planet and seven up the right, as many
 * as kMaxPuzzles, and layOutChapter spreads the chapter's puzzles over it. lineBetween then fits a
 * line picture between each two neighbours.
 */
#include "navigation/scenes/levels/map_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bw {
namespace {

using namespace map_layout;

constexpr double kGap = 12;
constexpr double kTopRowY = 440;
constexpr double kRowStep = 130;
constexpr int kRowsPerSide = 7;
constexpr double kBottomRowY = 1400;
constexpr double kMinBottomStep = 250;

// Every place a button can take, in the order of the path.
std::vector<Vec2> slots(double step) {
  const double hitW = 0.95 * step;
  const double planetLeft = kPlanetCentre.x - kPlanetSide / 2;
  const double inner = planetLeft - kGap - hitW / 2;
  const double outer = inner - hitW - kGap;
  std::vector<Vec2> left;
  for (int row = 0; row < kRowsPerSide; ++row)
    left.push_back({row % 2 == 0 ? outer : inner, kTopRowY + row * kRowStep});

  std::vector<Vec2> path = left;
  const double bottomStep = std::max(kMinBottomStep, hitW + kGap);
  for (int column = -1; column <= 1; ++column) path.push_back({kPlanetCentre.x + column * bottomStep, kBottomRowY});
  for (auto place = left.rbegin(); place != left.rend(); ++place) {
    path.push_back({ScreenMetrics::fullW - place->x, place->y});
  }
  return path;
}

// `from` and `to` must differ, as their distance is a divisor. The room between the rings picks
// the nearest whole number of steps and `stretch` makes up the rest: at a distance of 250, 110 is
// left, so `type` is 3 and `stretch` is 110 / 120, about 0.92.
PathLinePlace lineBetween(int index, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  const double distance = std::hypot(way.x, way.y);
  const Vec2 along{way.x / distance, way.y / distance};
  const double gapToRing = kRingRadius + 4;
  const double length = std::max(kLineStep / 2, distance - 2 * gapToRing);
  const int type = std::clamp(static_cast<int>(std::lround(length / kLineStep)), 1, kLineTypes);
  const Vec2 start = from + along * gapToRing;
  // The picture hangs from its left-bottom corner; its middle is to run through the button centres.
  const Vec2 corner = start + Vec2{-along.y, along.x} * (kLineThickness / 2);
  return {.index = index,
          .type = type,
          .at = corner,
          .rotation = std::atan2(way.y, way.x) * 180 / std::numbers::pi,
          .stretch = length / (type * kLineStep)};
}

}  // namespace

double columnStep(const ScreenMetrics& screen) {
  double margin = 280;
  if (std::abs(screen.leftEdge) <= 50) margin = screen.pixelWidth > screen.screenH - 2 ? 400 : 310;
  return 2 * (ScreenMetrics::halfW - screen.leftEdge - margin) / 9;
}

ChapterLayout layOutChapter(int puzzles, double columnStep) {
  const std::vector<Vec2> path = slots(columnStep);
  const int placed = std::clamp(puzzles, 0, kMaxPuzzles);
  ChapterLayout layout;
  // Spread evenly along the path, from its first place to its last.
  for (int puzzle = 0; puzzle < placed; ++puzzle) {
    // A lone puzzle takes the first place; the division would be 0 / 0.
    const double share = placed == 1 ? 0 : static_cast<double>(puzzle) / (placed - 1);
    // With at most 17 puzzles the rounded index grows by at least one each time, so no place is
    // taken twice. Five puzzles get places 0, 4, 8, 12 and 16.
    layout.levelsPos.push_back(path[std::lround(share * (kMaxPuzzles - 1))]);
  }
  for (int index = 1; index < placed; ++index) {
    layout.linesPos.push_back(lineBetween(index, layout.levelsPos[index - 1], layout.levelsPos[index]));
  }
  return layout;
}

}  // namespace bw
