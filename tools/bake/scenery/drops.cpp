// Liquid that drips from ceilings and holes.
#include "bake/scenery/sheets.h"

namespace bw::bake::scenery {
namespace {

struct Drip {
  int frames = 21;
  double source = -100;  // Where it hangs, above the middle of the picture; it falls as far below.
  double radius = 15;
};

// The game rests on the last frame and starts again at the first, so both show the same small bead.
Svg drawDrip(const Drip& drip, Color color, double t) {
  constexpr double kLetGo = 0.56;
  const double r = drip.radius;
  const double longest = r * 3.6;
  const double swell = easeIn(during(t, 0, kLetGo));
  const double fall = during(t, kLetGo, 1);
  const bool hanging = t < kLetGo;

  const double reach = hanging ? mix(r * 0.5, longest, swell) : mix(r * 2, r * 0.5, easeOut(2 * fall));
  const double bead = r * (hanging ? mix(0.6, 1, swell) : 0.6);
  const double neck = bead * (hanging ? mix(1, 0.25, swell) : 0.9);
  const Shape stalk = Shape()
                          .moveTo({r * 1.9, -3})
                          .curveTo({neck, 0}, {neck, reach * 0.3}, {neck, reach * 0.7})
                          .lineTo({-neck, reach * 0.7})
                          .curveTo({-neck, reach * 0.3}, {-neck, 0}, {-r * 1.9, -3})
                          .close();
  const Point tip{0, std::max(reach, bead * 0.8)};
  Svg picture = (stalk + circle(tip, bead)).fill(lit(color)) +
                circle(tip + Point(-0.35, -0.2) * bead, bead * 0.24).fill(kWhite.alpha(0.7));
  if (!hanging) {
    const Shape tear = path("M0-2C.3-1.2 1-.7 1 0C1 1.33-1 1.33-1 0C-1-.7-.3-1.2 0-2Z")
                           .scaled(r * (1 - 0.25 * fall), r * (1 + 0.2 * fall));
    const double y = mix(longest, -2 * drip.source - r * 1.4, mix(fall, easeIn(fall), 0.6));
    picture += shaded(tear.moved(0, y), color).faded(1 - during(fall, 0.7, 1));
  }
  return picture.moved(0, drip.source);
}

void addDrip(Sheet& sheet, const std::string& base, Drip drip, Color color) {
  sheet.animation(base, drip.frames, centred(90, 8 - 2 * static_cast<int>(drip.source)),
                  [=](Moment now) { return drawDrip(drip, color, now.t); });
}

// With the offsets of their element codes, each hangs from a cell's edge or from the lip of a hole.
void addCommonDrips(Sheet& sheet, Color color) {
  addDrip(sheet, "drop_2_", {.source = -100, .radius = 14}, color);
  addDrip(sheet, "drop_3_", {.source = -154, .radius = 19}, color);
  addDrip(sheet, "drop_4_", {.frames = 23, .source = -104, .radius = 15}, color);
}

}  // namespace

void addGooDrops(Sheet& sheet) {
  addCommonDrips(sheet, kGoo);
}

void addDewDrops(Sheet& sheet) {
  constexpr Color kDew = 0x7fd0fa;
  addCommonDrips(sheet, kDew);
  addDrip(sheet, "drop1", {.frames = 23, .source = -110, .radius = 12}, kDew);
}

}  // namespace bw::bake::scenery
