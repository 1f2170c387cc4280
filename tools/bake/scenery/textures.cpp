/*
 * Draws the see-through lights and darks that go over a terrain's body colour, with opacities that
 * scale with `strength`. Patterns that cross the cell's edge must come back on the opposite side:
 * three of them get this from repeated(), while facets() wraps the seeds of its random corners.
 * grit() needs neither, as its grains stay inside the cell. Nothing is cut to the tile here;
 * drawBody clips the texture to the silhouette.
 */
#include "bake/scenery/tiles.h"

namespace bw::bake::scenery {

// Nine copies, one cell apart. A motif may reach about 330 units from the centre; what lies
// further out would need copies from two cells away.
Svg repeated(const Svg& motif) {
  const Svg row = motif.moved(-kCell, 0) + motif + motif.moved(kCell, 0);
  return row.moved(0, -kCell) + row + row.moved(0, kCell);
}

Svg boulders(double strength) {
  const Color light = kWhite.alpha(strength * 0.6);
  const Color dark = kInk.alpha(strength);
  return repeated(pebble({-62, 20}, 50, 0.14, 1).scaled(1.2, 0.8).fill(dark) +
                  pebble({72, 105}, 44, 0.14, 2).scaled(1.15, 0.85).fill(light) +
                  pebble({62, -14}, 24, 0.14, 3).scaled(1.2, 0.8).fill(light) +
                  pebble({-38, -104}, 26, 0.14, 4).scaled(1.2, 0.85).fill(dark));
}

Svg cobbles(double strength) {
  // The stones reach 132 to the right, past the edge at 110. One cell on, that corner lies at -88,
  // where the stone on the left begins at about -72, which leaves a joint between them.
  const std::vector<std::vector<Point>> stones{
      {{-84, -84}, {18, -94}, {34, -30}, {-8, 2}, {-92, -12}},      {{32, -92}, {122, -80}, {114, -12}, {48, -30}},
      {{2, 14}, {44, -16}, {112, 4}, {132, 58}, {66, 66}, {8, 60}}, {{-92, 4}, {-14, 16}, {-8, 66}, {-72, 58}},
      {{-76, 74}, {0, 80}, {50, 80}, {22, 114}, {-82, 122}},        {{68, 80}, {130, 72}, {124, 126}, {42, 114}},
  };
  Svg motif;
  for (const std::vector<Point>& corners : stones) {
    const Shape stone = polygon(corners, 24);
    motif += stone.fill(vertical(kWhite.alpha(strength), kWhite.alpha(0))) +
             stone.fill(linear({{0.55, kInk.alpha(0)}, {1, kInk.alpha(strength * 1.1)}}));
  }
  return repeated(motif);
}

Svg crossBedding(double strength) {
  const Shape sweep = path("M-150 30C-70 30-40-22 60-26C0-6-30 46-150 30Z");
  return repeated(sweep.scaled(1.1).moved(30, -50).fill(kWhite.alpha(strength)) +
                  sweep.scaled(1.2, 1.3).moved(140, 10).fill(kInk.alpha(strength * 1.2)) +
                  sweep.scaled(0.8).moved(10, 66).fill(kWhite.alpha(strength * 0.7)));
}

Svg facets(double strength, int seed, Color light) {
  constexpr int kAcross = 3;
  constexpr double kStep = static_cast<double>(kCell) / kAcross;
  const auto diceAt = [&](int column, int row) {
    // Adding 6 before the remainder keeps it from going negative: column -1 gives 5 % 3 = 2, the
    // same dice as column 2. Fresh dice on each call make a corner come out the same for each
    // facet that shares it.
    return Dice(seed * 100 + (column + 2 * kAcross) % kAcross * 10 + (row + 2 * kAcross) % kAcross);
  };
  const auto corner = [&](int column, int row) {
    // With shifts of at most 0.36 of a step, neighbouring corners keep at least 0.28 of a step
    // between them and cannot change places.
    Dice dice = diceAt(column, row);
    return Point{(column + 0.5 + dice.between(-0.36, 0.36)) * kStep, (row + 0.5 + dice.between(-0.36, 0.36)) * kStep};
  };
  Svg texture;
  for (int row = -kAcross; row < kAcross; ++row) {
    for (int column = -kAcross; column < kAcross; ++column) {
      const double shine = diceAt(column + 1, row).between(0.2, 1) * strength;
      const Point a = corner(column, row);
      const Point b = corner(column + 1, row);
      const Point c = corner(column + 1, row + 1);
      const Point d = corner(column, row + 1);
      // Splits the quad along its shorter diagonal, which avoids long slivers.
      const bool rising = length(b - d) < length(a - c);
      texture +=
          polygon({a, b, rising ? d : c}).fill(vertical(light.alpha(shine), light.alpha(shine * 0.15))) +
          polygon({rising ? b : a, c, d}).fill(vertical(kInk.alpha(0), kInk.alpha(strength * 1.2 - shine * 0.7)));
    }
  }
  return texture;
}

Svg grit(double strength, int seed) {
  constexpr int kGrains = 7;
  Dice dice(seed);
  Svg grains;
  for (int i = 0; i < kGrains; ++i) {
    // Each grain has a column and a row of its own, so that they never clump.
    const Point at{-90 + 30 * i + dice.between(-8, 8), -90 + 30 * (i * 3 % kGrains) + dice.between(-8, 8)};
    const double radius = dice.between(3, 7);
    grains += ellipse(at, radius * 1.3, radius).fill(i % 2 == 0 ? kInk.alpha(strength) : kWhite.alpha(strength * 0.8));
  }
  return grains;
}

}  // namespace bw::bake::scenery
