/*
 * Turns a share of time into a share of the way. The `Ease` value is split into a family and a
 * form, and the family's "in" curve serves all three forms: mirrored for "out", halved and joined
 * to its mirror for "inOut".
 */
#include "platform/motion/easing.h"

#include <cmath>
#include <numbers>

namespace bw {
namespace {

using std::numbers::pi;

enum class Family { quad, cubic, quart, quint, sine, expo, circ, elastic, back, bounce };
enum class Form { in, out, inOut };

// Four parabolic arcs, each a quarter as high as the one before.
double bounceOut(double t) {
  // The arcs meet at height 1: at t = 1 / 2.75, arc(0, 1) and arc(1.5, 1.0 / 4) both give 1.
  constexpr double kSpan = 2.75;
  const auto arc = [t](double top, double height) { return std::pow(t * kSpan - top, 2) + 1 - height; };
  if (t < 1 / kSpan) return arc(0, 1);
  if (t < 2 / kSpan) return arc(1.5, 1.0 / 4);
  if (t < 2.5 / kSpan) return arc(2.25, 1.0 / 16);
  return arc(2.625, 1.0 / 64);
}

// The "in" curve of a family. Elastic and back swing wider when they are half of an "inOut".
double easeIn(Family family, double t, bool isHalf) {
  switch (family) {
    case Family::quad: return t * t;
    case Family::cubic: return t * t * t;
    case Family::quart: return std::pow(t, 4);
    case Family::quint: return std::pow(t, 5);
    case Family::sine: return 1 - std::cos(t * pi / 2);
    case Family::expo: return std::exp2(10 * (t - 1));
    case Family::circ: return 1 - std::sqrt(1 - t * t);
    case Family::elastic: {
      const double period = isHalf ? 0.45 : 0.3;
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
    }
    case Family::back: {
      const double overshoot = 1.70158 * (isHalf ? 1.525 : 1);
      return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Family::bounce: return 1 - bounceOut(1 - t);
  }
  return t;
}

}  // namespace

double eased(Ease ease, double t) {
  // Some curves miss the ends, so these are set here: the expo formula gives 2^-10 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::linear) return t;

  // `Ease` and `Family` must keep the same order: outCubic is 5, so place 4 gives family 1, cubic,
  // and form 1, out.
  const int place = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(place / 3);
  switch (static_cast<Form>(place % 3)) {
    case Form::in: return easeIn(family, t, false);
    case Form::out: return 1 - easeIn(family, 1 - t, false);
    // inOutQuad at 0.75 takes the second half: 1 - 0.5 * 0.5 / 2 = 0.875.
    case Form::inOut: return t < 0.5 ? easeIn(family, 2 * t, true) / 2 : 1 - easeIn(family, 2 - 2 * t, true) / 2;
  }
  return t;
}

}  // namespace bw
