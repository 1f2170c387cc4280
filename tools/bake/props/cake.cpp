/*
 * Draws a still picture of a cake from vector shapes around the origin. Each part is a function
 * that returns its own drawing, and cake() adds them from back to front, so that the icing covers
 * the sponge and the strawberry covers the icing. The sponge's width of 198 also limits the
 * shadows that fall on it.
 */
#include "bake/props/props.h"

namespace bw::bake::props {
namespace {

constexpr Color kSponge = 0xd98a52;
constexpr Color kCream = 0xfff4e0;
constexpr Color kIcing = 0xff8fbd;

Svg sponge() {
  Svg crumbs;
  Dice dice(3);
  for (int crumb = 0; crumb < 46; ++crumb) {
    const Point at{dice.between(-94, 94), dice.between(-30, 94)};
    crumbs += ellipse(at, dice.between(2, 4.5), 2.2).fill(crumb % 3 == 0 ? kSponge.lighter(0.4) : kSponge.darker(0.2));
  }
  return shaded(rect(-99, -90, 198, 191, 22), kSponge, {.shade = 0.06, .shine = 0, .markings = crumbs});
}

// Squeezed out between two layers, in a row of dollops.
Svg filling(double y, Color color, int dollops) {
  Shape band = box({0, y}, 206, 17, 8.5);
  // Eight dollops stand 25.5 apart, with centres from -89.25 to 89.25.
  const double pitch = 204.0 / dollops;
  for (int index = 0; index < dollops; ++index)
    band += ellipse({-102 + pitch * (index + 0.5), y + 3}, pitch * 0.54, 10);
  // The band is 206 wide and the sponge 198, so without the clip its shadow would hang in the air
  // at both sides.
  return band.moved(0, 4).fill(kSponge.darker(0.5).alpha(0.4)).clipped(box({}, 198, 200)) +
         band.fill(vertical(color.lighter(0.3), color.darker(0.06)));
}

Svg icing() {
  const Shape coat = path(
      "M-104-76Q-104-102-78-102H78Q104-102 104-76V-30C104-14 82-14 82-30C82-48 62-48 62-32V-20C62-2 38-2 38-20V-30"
      "C38-46 18-46 16-34C13-18-12-18-15-34C-17-46-36-46-36-30V-14C-36 4-61 4-61-14V-32C-61-48-81-48-81-34"
      "C-81-18-104-18-104-34Z");
  // Clipped like the filling's shadow, since the coat too reaches past the sponge, to 104 on each
  // side.
  return coat.moved(0, 6).fill(kSponge.darker(0.5).alpha(0.4)).clipped(box({}, 198, 200)) +
         shaded(coat, kIcing, {.light = 0.4, .dark = 0.08, .shade = 0.05, .shine = 0}) +
         path("M-92-72Q-92-91-74-91H-44").stroke(kWhite.alpha(0.8), 7) +
         line({-54, -26}, {-54, -14}).stroke(kWhite.alpha(0.6), 4);
}

Svg sprinkles() {
  struct Sprinkle {
    Point at;
    double turn;
    Color color;
  };
  Svg drawn;
  // The first entry names the type, without which the list would have none to deduce. No centre
  // lies between -42 and 46 across, which leaves room for the strawberry.
  for (const Sprinkle& one : {Sprinkle{{-72, -66}, 35, 0xfff07a},
                              {{-48, -56}, -40, 0x7de8ff},
                              {{-42, -76}, 10, kWhite},
                              {{46, -82}, -25, 0xfff07a},
                              {{48, -54}, 50, kWhite},
                              {{72, -68}, -55, 0x9d7bff},
                              {{86, -84}, 30, 0x7de8ff},
                              {{91, -52}, 80, 0xfff07a}}) {
    // Turned about its own centre; about the origin it would swing to another place.
    drawn += box(one.at, 16, 6, 3).rotated(one.turn, one.at).fill(one.color);
  }
  return drawn;
}

// On the front, since other blocks stand on the top.
Svg strawberry() {
  const Shape berry = path("M0-19C16-27 30-14 24 3C20 16 8 28 0 28C-8 28-20 16-24 3C-30-14-16-27 0-19Z");
  Svg seeds;
  for (const Point at : {Point{-13, -2}, {0, 1}, {13, -2}, {-7, 12}, {7, 12}})
    seeds += ellipse(at, 1.7, 2.6).fill(0xffe9a0);
  // The leaves are a star, flipped and flattened by the scale of -0.55. The scaling has to come
  // before the move up by 21, or it would change that too.
  return berry.moved(1, 4).fill(kIcing.darker(0.4).alpha(0.5)) + shaded(berry, 0xf5334f, {.markings = seeds}) +
         star({}, 21, 8, 5, 3).scaled(1, -0.55).moved(0, -21).fill(lit(0x4fd07a));
}

Svg cake() {
  // The strawberry is turned before it is moved, so it tilts on the spot.
  return sponge() + filling(58, 0xf0476b, 8) + filling(16, kCream, 7) + icing() + sprinkles() +
         strawberry().rotated(10).moved(0, -65);
}

}  // namespace

void addCake(Catalogue& catalogue) {
  catalogue.still("blocks/cake/cake.png", centred(212, 207), cake);
}

}  // namespace bw::bake::props
