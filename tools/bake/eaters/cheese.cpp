// The pieces of cheese, and what a bite leaves of them.
#include <algorithm>
#include <string>
#include <vector>

#include "bake/eaters/eaters.h"
#include "bake/kit/kit.h"
#include "content/tile_legend.h"

namespace bw::bake::eaters {
namespace {

constexpr Color kCheese = 0xffcd48;
constexpr Color kRind = 0xeda02a;
constexpr Color kHoleWall = 0xd98218;
constexpr Color kHoleFloor = 0xf2a52c;
constexpr Color kGleam = 0xfff3c2;

struct Hole {
  Point centre;
  double radius;
};

Svg drawHole(const Hole& hole) {
  // The gleam peeps out at the lower right, the wall fills the opening, and the floor covers all
  // but a crescent at the upper left. A radius of 10 moves the floor by (1.6, 2.4).
  const Shape opening = circle(hole.centre, hole.radius);
  return opening.moved(1, 3).fill(kGleam.alpha(0.75)) + opening.fill(kHoleWall) +
         opening.moved(Point(0.16, 0.24) * hole.radius).fill(kHoleFloor).clipped(opening);
}

// From large to small, each clear of the others and of the edges, where pieces meet.
Svg holes(int seed) {
  // A seed repeats its holes only while the draws keep their number and order; the braces below
  // draw x before y.
  Dice dice(seed);
  std::vector<Hole> placed;
  Svg drawn;
  for (const double size : {31.0, 23.0, 17.0, 11.0, 8.0, 6.0}) {
    const double radius = size * dice.between(0.85, 1.15);
    // A size that finds no room in 40 tries is left out.
    for (int attempt = 0; attempt < 40; ++attempt) {
      const Hole hole{{dice.between(radius - 97, 97 - radius), dice.between(radius - 76, 76 - radius)}, radius};
      const auto crowds = [&](const Hole& other) {
        // Rims stay at least 20 apart: radii of 30 and 10 need centres 60 apart.
        return length(other.centre - hole.centre) < other.radius + radius + 20;
      };
      if (std::ranges::any_of(placed, crowds)) continue;
      placed.push_back(hole);
      drawn += drawHole(hole);
      break;
    }
  }
  return drawn;
}

// A square side runs on past the picture, so that its edge is a clean cut.
Shape outlineOf(CheeseShape shape) {
  // The frames reach from -111 to 111, so a side at 110 shows its edge and one at 150 is cut off.
  const double left = shape == CheeseShape::left || shape == CheeseShape::single ? -110 : -150;
  const double right = shape == CheeseShape::right || shape == CheeseShape::single ? 110 : 150;
  return rect(left, -110, right - left, 220.5, 26);
}

Svg piece(CheeseShape shape, int number) {
  // Two shapes cannot share a seed while each has at most 31 pictures.
  const int seed = 31 * static_cast<int>(shape) + number;
  const bool isStacked = shape == CheeseShape::mid && std::ranges::count(kStackedCheesePictures, number) > 0;
  // Flesh and holes only, without rind or shine, and larger than the frame on every side.
  if (isStacked) return box({}, 240, 240).fill(kCheese) + holes(seed);

  const Shape outline = outlineOf(shape);
  const Paint flesh =
      linear({{0, kCheese.lighter(0.3)}, {0.3, kCheese}, {0.6, kCheese}, {1, mix(kCheese, kRind, 0.4)}});
  // A Dice of its own leaves the draws for the holes untouched. Even at 45, the second stroke
  // still runs forwards, from 67 to 80.
  const double gap = Dice(seed).between(-10, 45);
  const Svg shine = (line({-80, -93}, {gap, -93}) + line({gap + 22, -93}, {std::min(gap + 52, 80.0), -93}))
                        .stroke(kGleam.alpha(0.9), 10);
  return outline.fill(flesh) + rect(-150, 88, 300, 30).fill(kRind).clipped(outline) + shine + holes(seed);
}

// What an eaten neighbour leaves stuck to an edge: a strip with tooth marks along its left.
Svg patch(double width, double height, int marks) {
  // The outline goes down the right side and comes back up in one curve for each mark. For
  // patch(19, 196, 4) the tips between marks lie at x = -8.5. The inner curves aim at 12.5 but
  // turn at 2, as a quadratic curve goes only half of the way to its control point.
  const double pitch = height / marks;
  const double right = width / 2;
  Shape strip;
  strip.moveTo({right, -height / 2}).lineTo({right, height / 2}).lineTo({right - 3, height / 2});
  for (int i = 1; i <= marks; ++i) {
    const double y = height / 2 - pitch * i;
    strip.quadTo({right - (i == 1 || i == marks ? 5 : -3), y + pitch / 2}, {i == marks ? right - 3 : 1 - right, y});
  }
  strip.close();
  return strip.fill(horizontal(kCheese.lighter(0.3), kCheese));
}

// White, but for a row of round tooth marks and everything to their right.
Svg biteMask(const std::vector<Point>& teeth, double radius) {
  // The teeth must be listed from top to bottom: the two corners at x = 150 lead from the last one
  // back to the first.
  std::vector<Point> gone = teeth;
  gone.insert(gone.end(), {{150, teeth.back().y}, {150, teeth.front().y}});
  Svg mask = box({}, 280, 280).fill(kWhite) + polygon(gone).fill(kBlack);
  for (const Point tooth : teeth) mask += circle(tooth, radius).fill(kBlack);
  return mask;
}

}  // namespace

void addCheese(Catalogue& catalogue) {
  Sheet& sheet = catalogue.sheet("blocks/cheese/cheese");
  for (const CheeseShape shape : {CheeseShape::left, CheeseShape::mid, CheeseShape::right, CheeseShape::single}) {
    const CheeseKind kind = cheeseKind(shape);
    for (int number = 1; number <= kind.pictures; ++number) {
      const std::string name = std::string(kind.framePrefix) + std::to_string(number);
      // The taller "cheese_single5" keeps the same origin, so its extra row is at the bottom.
      sheet.frame(name, {222, name == "cheese_single5" ? 221 : 220, 111, 110}, [=] { return piece(shape, number); });
    }
  }
  // The third strip is 182 high in a frame of 196, which leaves 7 clear at each end.
  sheet.frame("patch1", centred(19, 196), [] { return patch(19, 196, 4); })
      .frame("patch2", centred(17, 196), [] { return patch(17, 196, 5); })
      .frame("patch3", centred(15, 196), [] { return patch(15, 182, 6); });

  // The bodies of a bitten cheese follow these outlines.
  catalogue.still("blocks/cheese/cheese_mask_1.jpg", centred(272, 272), [] {
    // The first and last teeth lie at -140 and 140, beyond the picture's edges at -136 and 136, so
    // the bite runs off both ends.
    return biteMask({{124, -140}, {108, -96}, {94, -48}, {88, 0}, {94, 48}, {106, 96}, {124, 140}}, 31);
  });
  catalogue.still("blocks/cheese/cheese_mask_2.jpg", centred(272, 272), [] {
    return biteMask({{40, -140}, {14, -100}, {0, -52}, {8, -4}, {42, 26}, {88, 44}, {108, 92}, {124, 140}}, 32);
  });
  catalogue.still("blocks/cheese/crumb.png", centred(37, 37), [] {
    return shaded(polygon({{-17, -7}, {1, -18}, {17, -8}, {13, 14}, {-10, 17}}, 6), kCheese,
                  {.shade = 0.18, .markings = drawHole({{5, 1}, 4.5})});
  });
}

}  // namespace bw::bake::eaters
