// The pool in front of the goo monster: a rolling surface, and two splashes that settle into it.
#include <vector>

#include "bake/eaters/eaters.h"
#include "bake/kit/kit.h"

namespace bw::bake::eaters {
namespace {

constexpr Color kGoo = 0xa4e33f;
constexpr Color kDeepGoo = 0x4aa83c;
constexpr Canvas kCanvas = centred(221, 243);
constexpr double kSurfaceY = -28;
constexpr int kCalmFrames = 24;

// A splash is over after `lively` of its frames. The rest are the calm pictures, which costs no room on the sheet.
struct Splash {
  int frames;
  int lively;
  double strength;
  int drops;
};

constexpr Splash kBigSplash{.frames = 66, .lively = 42, .strength = 1, .drops = 9};
constexpr Splash kSmallSplash{.frames = 36, .lively = 24, .strength = 0.5, .drops = 4};

// `slosh` raises the goo at the walls and lowers it in the middle.
std::vector<Point> surface(double phase, double slosh) {
  std::vector<Point> points;
  for (int x = -126; x <= 126; x += 14) {
    const double ripple = 3.5 * wave(x / 110.0 + phase) + 1.5 * wave(x / 64.0 - 2 * phase);
    points.emplace_back(x, kSurfaceY + ripple + slosh * wave(x / 200.0 + 0.25));
  }
  return points;
}

// Clear at the top, and thick enough below to hide where the monster ends.
Svg goo(int calmFrame, double slosh) {
  const Shape top = curve(surface(static_cast<double>(calmFrame) / kCalmFrames, slosh));
  Shape body = top;
  body.lineTo({126, 114}).lineTo({-126, 114}).close();
  const Paint depth =
      linearAt({{0, kGoo.alpha(0.82)}, {0.25, mix(kGoo, kDeepGoo, 0.2)}, {1, kDeepGoo}}, {0, kSurfaceY}, {0, 114});
  return body.fill(depth) + top.moved(0, 3).stroke(kGoo.lighter(0.45), 9) +
         top.moved(0, 19).stroke(kWhite.alpha(0.45), 5).clipped(rect(-88, -80, 52, 160) + rect(-24, -80, 14, 160));
}

// Each is thrown up and outwards, and stretches along its flight.
Svg drops(const Splash& splash, double t) {
  Dice dice(splash.drops);
  Svg drawn;
  for (int i = 0; i < splash.drops; ++i) {
    const double side = i % 2 == 0 ? -1 : 1;
    const double start = dice.between(0, 0.16);
    const double height = dice.between(50, 92) * (0.4 + 0.6 * splash.strength);
    const double fromX = dice.between(25, 70);
    const double toX = fromX + dice.between(10, 26);
    const double radius = dice.between(6, 11);
    const double flight = during(t, start, start + 0.2 + height / 320);
    if (flight <= 0 || flight >= 1) continue;

    const Point at{side * mix(fromX, toX, flight), kSurfaceY + 14 - height * 4 * flight * (1 - flight)};
    const double stretch = 1 + 0.5 * std::abs(1 - 2 * flight);
    drawn += shaded(ellipse(at, radius / std::sqrt(stretch), radius * stretch / 1.15), kGoo, {.shine = 0.9});
  }
  return drawn;
}

// It ends on the picture before the first calm one.
Svg splashing(const Splash& splash, int index) {
  const int calmFrame = (index + 3 * kCalmFrames - splash.frames) % kCalmFrames;
  if (index >= splash.lively) return goo(calmFrame, 0);
  const double t = static_cast<double>(index) / splash.lively;
  const double slosh = 30 * splash.strength * (1 - t) * (1 - t) * wave(t * splash.lively / 15);
  return drops(splash, t) + goo(calmFrame, slosh);
}

}  // namespace

void addGooPool(Catalogue& catalogue) {
  Sheet& sheet = catalogue.sheet("blocks/gooMonster/goo");
  int number = 1;
  for (const Splash& splash : {kBigSplash, kSmallSplash}) {
    for (int index = 0; index < splash.frames; ++index) {
      sheet.frame(numbered("goo", number++), kCanvas, [=] { return splashing(splash, index); });
    }
  }
  for (int index = 0; index < kCalmFrames; ++index) {
    sheet.frame(numbered("goo_idle", number++), kCanvas, [=] { return goo(index, 0); });
  }

  catalogue.still("blocks/gooMonster/goo_bubble.png", centred(40, 40), [] {
    const Shape ball = circle({}, 17);
    return ball.fill(kGoo.lighter(0.5).alpha(0.45)) + ball.stroke(kGoo.lighter(0.7), 3.5) +
           circle({-6, -6}, 4).fill(kWhite);
  });
}

}  // namespace bw::bake::eaters
