#include "bake/figures/novelty_eyes.h"

#include <array>

#include "bake/figures/eyeball.h"
#include "bake/kit/kit.h"

namespace bw::bake::figures {

// Two lit bars that glance to either side and blink.
Svg screenEyes(const FigureStyle& style, Moment now) {
  const double height = 32 * (1 - 0.85 * bump(during(now.phase, 0.68, 0.98)));
  const double glance = 7 * wave(during(now.phase, 0, 0.7));
  Svg drawn;
  for (const double x : {-24 + glance, 24 + glance}) {
    drawn += glow({x, 0}, 28, style.iris.alpha(0.45)) +
             box({x, 0}, 21, height, std::min(10.0, height / 2)).fill(vertical(style.iris.lighter(0.5), style.iris)) +
             ellipse({x - 3, -height / 4}, 4, height / 7).fill(kWhite);
  }
  return drawn;
}

// The irises roll round, the middle one against the others.
Svg threeEyes(const FigureStyle& style, Moment now) {
  struct Ball {
    Point centre;
    double radius;
    double startDegrees;
    int direction;
  };
  constexpr std::array<Ball, 3> kBalls{{{{-42, 9}, 17, 20, 1}, {{42, 9}, 17, 160, 1}, {{0, -9}, 24, 90, -1}}};
  Svg drawn;
  for (const Ball& ball : kBalls) {
    const Point gaze = polar(ball.radius * 0.18, ball.startDegrees + 360 * now.phase * ball.direction);
    drawn += (eyeWhite(ball.radius, style.lid) + colouredIris(ball.radius * 0.64, style.iris).moved(gaze))
                 .moved(ball.centre);
  }
  return drawn;
}

// A gleam crosses the lenses. The eyes show through them, so that the face stays friendly.
Svg sunglasses(const FigureStyle& style, Moment now) {
  const Shape lens = path("M9-18Q36-24 62-19Q66 20 36 22Q9 22 9-18Z");
  const Svg frame = lens.stroke(vertical(style.lid.lighter(0.3), style.lid.darker(0.12)), 9) +
                    path("M0-12Q5-12 9-9M64-15L84-19").stroke(style.lid, 7);
  const Svg gleam = (rect(-7, -30, 10, 60) + rect(7, -30, 4, 60)).fill(kWhite.alpha(0.35)).leaned(25);
  Svg drawn = lens.moved(0, 4).stroke(kInk.alpha(0.18), 9).paired() + frame.paired();
  for (const int side : {-1, 1}) {
    const Shape glass = lens.scaled(side, 1);
    const Point centre(side * 35, 0);
    const Svg behind =
        circle(centre, 16).fill(kWhite.alpha(0.55)) + colouredIris(11, 0x7a58d0).moved(centre + Point(-side * 2, 1));
    const double sweep = std::fmod(now.phase + 0.75, 1.0);
    drawn += glass.fill(vertical(0x4a3aa8, 0x38c8e0)) +
             (behind + gleam.moved(centre.x + mix(-48, 42, sweep), 0)).clipped(glass);
  }
  return drawn;
}

}  // namespace bw::bake::figures
