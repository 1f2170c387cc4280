#include "bake/figures/mouth_poses.h"

#include <array>

#include "bake/kit/motion.h"
#include "bake/kit/point.h"

namespace bw::bake::figures {
namespace {

constexpr MouthPose kRest;
constexpr MouthPose kSmile{.width = 1.2, .smile = 8, .open = 20};
constexpr MouthPose kBigSmile{.width = 1.42, .smile = 9, .open = 29};
constexpr MouthPose kCircle{.width = 0.58, .smile = 0, .open = 26, .arch = 0.5};
constexpr MouthPose kSadSmall{.width = 0.8, .smile = -8, .open = 0, .arch = 0.6};
constexpr MouthPose kSadBig{.width = 1.25, .smile = -10, .open = 21, .arch = 0.8};
constexpr MouthPose kScared{.width = 1.15, .smile = -6, .open = 31, .arch = 0.65};
constexpr MouthPose kSilly{.width = 1.15, .smile = 8, .open = 9, .skew = 3, .tongue = 1, .tongueX = 0.25};
constexpr MouthPose kSmirk{.width = 0.9, .smile = 5, .skew = 5.5, .shift = 5};
constexpr MouthPose kInhale{.width = 1, .smile = 2, .open = 20, .arch = 0.3};
constexpr MouthPose kPucker{.width = 0.4, .smile = 0, .open = 15, .arch = 0.5};

MouthPose blend(const MouthPose& from, const MouthPose& to, double t) {
  constexpr std::array kFields{&MouthPose::width,  &MouthPose::smile,  &MouthPose::open,        &MouthPose::arch,
                               &MouthPose::skew,   &MouthPose::ripple, &MouthPose::ripplePhase, &MouthPose::shift,
                               &MouthPose::tongue, &MouthPose::tongueX};
  MouthPose pose;
  for (const auto field : kFields) pose.*field = mix(from.*field, to.*field, t);
  return pose;
}

// Goes a little too far in the sixth of seven pictures.
MouthPose reach(const MouthPose& target, int number) {
  constexpr std::array kProgress{0.0, 0.14, 0.36, 0.62, 0.9, 1.08, 1.0};
  return blend(kRest, target, kProgress.at(number - 1));
}

// The sixth and seventh pictures are played in turn for a tremble.
MouthPose trembling(const MouthPose& target, int number) {
  MouthPose pose = reach(target, number);
  pose.ripple = 1.5 * during(number, 2, 6);
  pose.ripplePhase = number % 2 * 0.5;
  return pose;
}

// A breath in, held on the fourth picture, and out through puckered lips.
MouthPose sigh(int number) {
  constexpr std::array kBlowing{0.72, 0.92, 1.0};
  if (number <= 4) return blend(kRest, kInhale, easeInOut((number - 1) / 3.0));
  return blend(kInhale, kPucker, kBlowing.at(number - 5));
}

// The third picture also follows the pucker of a sigh, so the lips draw together on their way to the side.
MouthPose smirk(int number) {
  MouthPose pose = reach(kSmirk, number);
  const double pursed = bump(during(number, 1, 5));
  pose.width -= 0.3 * pursed;
  pose.smile -= 3 * pursed;
  pose.open += 5 * pursed;
  return pose;
}

// The tongue crosses the upper lip; the first and last pictures are the mouth at rest.
MouthPose lick(double t) {
  const MouthPose licking{.width = 1.12,
                          .smile = 8,
                          .open = 11,
                          .skew = mix(-3, 3, t),
                          .tongue = -1,
                          .tongueX = mix(-0.7, 0.7, easeInOut(during(t, 0.15, 0.85)))};
  return blend(kRest, licking, easeOut(during(t, 0, 0.22)) * easeOut(during(1 - t, 0, 0.22)));
}

MouthPose queasy(double phase) {
  return {.width = 1.1,
          .smile = 0,
          .open = 9,
          .arch = 0.5,
          .skew = 3 * wave(phase),
          .ripple = 3,
          .ripplePhase = phase,
          .shift = 3 * wave(phase + 0.25)};
}

}  // namespace

int pictureCount(MouthSequence expression) {
  return expression == MouthSequence::slurp ? 15 : expression == MouthSequence::dizzy ? 8 : 7;
}

MouthPose mouthPose(MouthSequence expression, int number) {
  using enum MouthSequence;
  const double steps = number - 1;
  switch (expression) {
    case bigsmile: return reach(kBigSmile, number);
    case circle: return reach(kCircle, number);
    case dizzy: return queasy(steps / pictureCount(dizzy));
    case relieved: return sigh(number);
    case sadbig: return trembling(kSadBig, number);
    case sadsmall: return reach(kSadSmall, number);
    case scared: return trembling(kScared, number);
    case silly: return reach(kSilly, number);
    case slurp: return lick(steps / (pictureCount(slurp) - 1));
    case tilt: return smirk(number);
    default: return reach(kSmile, number);
  }
}

}  // namespace bw::bake::figures
