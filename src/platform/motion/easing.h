#pragma once

namespace bw {

// After `linear` come ten families of three, each in the order in, out, inOut.
// clang-format off
enum class Ease {
  linear,
  inQuad, outQuad, inOutQuad,
  inCubic, outCubic, inOutCubic,
  inQuart, outQuart, inOutQuart,
  inQuint, outQuint, inOutQuint,
  inSine, outSine, inOutSine,
  inExpo, outExpo, inOutExpo,
  inCirc, outCirc, inOutCirc,
  inElastic, outElastic, inOutElastic,
  inBack, outBack, inOutBack,
  inBounce, outBounce, inOutBounce,
};
// clang-format on

// The share of the way covered after the share `t` of the time: 0 at 0 and 1 at 1, and possibly beyond between.
double eased(Ease ease, double t);

}  // namespace bw
