// The cheese monster's animations. Each starts and ends at, or next to, one of the two resting poses. The sheet is
// full: it fits only because equal pictures share a place.
#include <array>

#include "bake/eaters/eaters.h"
#include "bake/eaters/muncher.h"

namespace bw::bake::eaters {
namespace {

// Bites are decided by the size of the picture, so resting, turning and walking keep to this one.
constexpr Canvas kRest = centred(190, 213);
constexpr MuncherPose kSide{.turn = 1};

// The game moves some pictures by `offset`, after enlarging them; this puts the body back where it was.
constexpr Canvas shifted(int width, int height, Point offset) {
  constexpr double kGameScale = 1.03;
  return {width, height, width / 2.0 - offset.x / kGameScale, height / 2.0 - offset.y / kGameScale};
}

MuncherPose turning(Moment now) {
  return {.turn = easeInOut(now.t), .squash = 0.035 * bump(now.t), .sway = 14 * bump(now.t), .lids = 0.3 * bump(now.t)};
}

// A resting picture follows the five, and closes the cycle.
MuncherPose walking(Moment now) {
  const double phase = (now.index + 1) / 6.0;
  return {.turn = 1,
          .squash = 0.05 * bump(phase),
          .lean = -0.9 * bump(phase),
          .stride = 1.15 * wave(phase),
          .sway = 16 * bump(phase),
          .open = 0.12 + 0.16 * bump(phase)};
}

MuncherPose flattened(Moment now) {
  constexpr std::array<MuncherPose, 5> kPoses{{
      {},
      {.squash = 0.27, .spread = 1, .droop = 50, .lids = 1, .smile = -0.4, .open = 0.3},
      {.squash = 0.2, .spread = 1, .droop = 66, .lids = 1, .smile = -0.7, .open = 0.2},
      {.squash = 0.02, .spread = 1, .droop = 20, .look = {0, -0.7}, .stare = 0.6, .frown = 0.5, .smile = -0.5},
      {.squash = 0.07,
       .spread = 1,
       .droop = 44,
       .look = {0, -1},
       .frown = 1,
       .smile = -0.7,
       .open = 0,
       .mouthWidth = 0.75},
  }};
  return kPoses.at(now.index);
}

// It serves for a fall and, twice over, for a fright.
MuncherPose flailing(Moment now) {
  const double alarm = keyframes(now.index, {{-1, 0}, {1, 1, easeOut}, {6, 1}, {8, 0}});
  const double shake = wave(now.index / 4.0);
  return {.lean = 0.8 * shake,
          .stride = shake,
          .sway = -13 * shake,
          .look = {0.35 * shake, 0.3},
          .stare = alarm,
          .frown = -alarm,
          .smile = mix(0.45, -0.55, alarm),
          .open = 0.12 + alarm * (0.5 + 0.08 * shake),
          .mouthWidth = 1 - 0.3 * alarm};
}

MuncherPose chomping(Moment now) {
  constexpr std::array<MuncherPose, 7> kPoses{{
      kSide,
      {.turn = 1, .sway = -16, .stare = 0.4, .gape = 25},
      {.turn = 1, .squash = 0.03, .sway = 12, .look = {0, 0.6}, .stare = 0.7, .gape = 41},
      {.turn = 1, .lean = -2, .sway = 30, .lids = 1, .gape = 23},
      {.turn = 1, .squash = 0.12, .spread = 0.6, .lean = -3, .droop = 30, .lids = 1, .open = 0, .cheeks = 1},
      {.turn = 1, .squash = -0.04, .spread = 0.6, .sway = -18, .glee = 1, .open = 0.05, .cheeks = 0.6},
      kSide,
  }};
  return kPoses.at(now.index);
}

MuncherPose chompingDown(Moment now) {
  constexpr std::array<MuncherPose, 7> kPoses{{
      {.look = {0, 0.8}, .open = 0.3},
      {.squash = -0.05, .spread = 0.6, .droop = -14, .look = {0, 1}, .stare = 0.4, .open = 0.75},
      {.squash = -0.07, .spread = 0.6, .droop = -20, .look = {0, 1}, .stare = 0.6, .open = 1, .mouthWidth = 1.15},
      {.squash = 0.1, .spread = 0.6, .lids = 1, .open = 0.55, .mouthWidth = 1.15},
      {.squash = 0.2, .spread = 0.6, .droop = 44, .lids = 1, .open = 0, .mouthWidth = 0.8, .cheeks = 1},
      {.squash = 0.08, .spread = 0.6, .droop = 24, .glee = 1, .open = 0.04, .mouthWidth = 0.8, .cheeks = 0.8},
      {.glee = 0.5, .cheeks = 0.3},
  }};
  return kPoses.at(now.index);
}

// Munches twice while it turns to the front, and swallows.
MuncherPose munching(Moment now) {
  const double full = keyframes(now.t, {{0, 0}, {0.1, 1}, {0.72, 1}, {0.92, 0}});
  const double munch = wave(now.t * 2.6) * full;
  return {.turn = 1 - easeInOut(during(now.t, 0, 0.6)),
          .squash = 0.03 * (full + munch),
          .droop = 14 * (full + munch) / 2,
          .glee = now.t > 0.1 && now.t < 0.8 ? 1 : 0.5 * full,
          .open = mix(0.12, 0.06 + 0.06 * munch, full),
          .mouthWidth = 1 - 0.38 * full,
          .cheeks = full * (0.8 + 0.2 * munch)};
}

// The tongue wipes the lips from one corner to the other.
MuncherPose slurping(Moment now) {
  const double out = keyframes(now.t, {{0, 0}, {0.2, 1, easeOut}, {0.76, 1}, {0.92, 0}});
  const double across = 2 * easeInOut(during(now.t, 0.15, 0.8)) - 1;
  return {.lean = 2 * across * out,
          .sway = -12 * across * out,
          .look = Point(0.7 * across, 0.5) * out,
          .glee = 0.5 * out,
          .smile = 0.45 + 0.3 * out,
          .open = 0.12 + 0.3 * out,
          .tongue = out,
          .tongueTip = {50 * across, 8 + 10 * across * across}};
}

// The third and fourth pictures are held as smaller smiles of their own.
MuncherPose smiling(Moment now) {
  return {.squash = 0.04 * bump(during(now.t, 0.4, 1)),
          .droop = 10 * now.t,
          .glee = 0.72 * now.t,
          .smile = mix(0.45, 1, easeOut(now.t)),
          .open = mix(0.12, 0.78, easeIn(now.t)),
          .mouthWidth = 1 + 0.14 * easeOut(now.t)};
}

MuncherPose panting(Moment now) {
  MuncherPose pose = smiling(now);
  if (now.t < 0.6) return pose;
  pose.open = 0.52;
  pose.glee = 1;
  pose.tongue = keyframes(now.index, {{4, 0.45}, {5, 1.1}, {6, 1}});
  pose.tongueTip = {15, 72};
  return pose;
}

// Draws back, reaches out low and drags the tongue upwards.
MuncherPose licking(Moment now) {
  const double out = keyframes(now.t, {{0.1, 0}, {0.35, 1, easeOut}, {0.72, 1}, {0.92, 0}});
  const double lean = keyframes(now.t, {{0, 0}, {0.12, 1.5}, {0.4, -6}, {0.7, -3}, {0.92, 0}});
  return {.turn = 1,
          .squash = 0.05 * out * (1 - during(now.t, 0.35, 0.7)),
          .lean = lean,
          .sway = -3 * lean,
          .glee = now.t > 0.4 && now.t < 0.8 ? 1 : 0.5 * out,
          .open = 0.12 + 0.45 * out,
          .tongue = out,
          .tongueTip = {-126, mix(62, -30, easeInOut(during(now.t, 0.3, 0.78)))}};
}

}  // namespace

void addCheeseMonster(Catalogue& catalogue) {
  Sheet& sheet = catalogue.sheet("blocks/cheeseMonster/cheese-monster");
  const auto animate = [&](const std::string& family, int count, MuncherPose (*pose)(Moment),
                           const std::function<Canvas(int number)>& canvas) {
    for (int index = 0; index < count; ++index) {
      sheet.frame(numbered(family, index + 1), canvas(index + 1),
                  [=] { return drawMuncher(pose(momentOf(index, count))); });
    }
  };
  const auto always = [](Canvas canvas) { return [canvas](int /*number*/) { return canvas; }; };

  animate("turn", 5, turning, always(kRest));
  animate("turn-front", 14, munching, always(kRest));
  animate("monster_front_neutral_to_side", 5, walking, always(kRest));
  animate("smile", 7, smiling, always(kRest));
  animate("smile_tongue", 7, panting, always(kRest));
  animate("fall", 8, flailing, always(centred(190, 215)));
  animate("slurping", 15, slurping, always(shifted(200, 213, {2, 0})));
  animate("top_chew", 7, chompingDown, always(shifted(214, 250, {-2, 0})));
  animate("annoyed", 5, flattened, [](int number) { return number == 1 ? kRest : centred(247, 213); });
  animate("lick", 15, licking, [](int number) { return number == 1 ? kRest : shifted(258, 213, {-30, 0}); });
  animate("chew", 7, chomping, [](int number) {
    return number == 1 || number == 7 ? kRest : shifted(286, 264, {36, number < 5 ? -24 : -25});
  });
}

}  // namespace bw::bake::eaters
