// The goo monster's attack, and its meal in three layers between which the game carries the cake.
#include "bake/eaters/eaters.h"
#include "bake/eaters/gulper.h"

namespace bw::bake::eaters {
namespace {

constexpr int kEatFrames = 27;
constexpr int kAttackFrames = 23;

// A picture that the game centres on `place`.
constexpr Canvas placed(int width, int height, Point place) {
  return {width, height, width / 2.0 - place.x, height / 2.0 - place.y};
}

// Out by the fifth picture, from which the game may wind it back, and in again after the nineteenth.
GulperPose attacking(Moment now) {
  const double frame = now.index + 1;
  const double out = keyframes(frame, {{1, 0}, {5, 1, easeOut}, {19, 1}, {23, 0}});
  const double buzz = wave((frame - 5) / 4) * during(out, 0.9, 1);
  return {.half = 84,
          .mouthY = -172 - 14 * out + 3 * buzz,
          .lean = keyframes(frame, {{1, 0}, {2, 14}, {4, -62}, {5, -50}, {19, -50}, {22, 9}, {23, 0}}) + 3 * buzz,
          .flap = buzz,
          .look = Point(-1, 0.2) * out,
          .lid = frame > 7 && frame < 17 ? 1 : 0.35 * out,
          .pucker = clamp01(2 * out),
          .tongue = keyframes(frame, {{2, 0}, {4, 1.05, easeOut}, {5, 1}, {19, 1}, {22, 0}}),
          .wag = (frame - 5) / 4,
          .cheeks = out * (0.85 + 0.1 * buzz)};
}

// It ducks and opens wide, leaps up round the cake, and flops down into a cushion. The first picture is also how it
// waits, and the last how it sleeps.
GulperPose eating(Moment now) {
  const double frame = now.index + 1;
  return {
      .half = keyframes(frame, {{1, 84}, {3, 80}, {9, 116}, {15, 122}, {19, 102}, {22, 98}, {24, 108}, {27, 104}}),
      .girth = keyframes(frame, {{15, 1}, {21, 1.22}, {23, 1}}),
      .mouthY = keyframes(frame, {{1, -172},
                                  {3, -192},
                                  {8, -112},
                                  {13, -116},
                                  {14, -124},
                                  {19, -236, easeOut},
                                  {24, -38, easeIn},
                                  {25, -52},
                                  {27, -40}}),
      .crown = keyframes(frame, {{1, 102}, {3, 106}, {9, 98}, {20, 98}, {23, 92}, {24, 64}, {25, 70}, {27, 66}}),
      .gape = keyframes(frame, {{4, 0}, {10, 98}, {15, 92}, {20, 0, easeIn}}),
      .arms = 1 - during(frame, 1, 4),
      .look = Point(-1, 0.3) * during(frame, 1, 2),
      .lid = frame >= 20 && frame < 26 ? 1 : 0.5 * during(frame, 25, 26),
      .cheeks = keyframes(frame, {{19, 0.7}, {21, 1.1}, {24, 0}}) * during(frame, 18, 19),
  };
}

// They come out of the goo, hug the cake, heave it over the mouth and let go.
Svg tentacles(Moment now) {
  const double frame = now.index + 1;
  const double reach = keyframes(frame, {{1, 0}, {8, 1, easeOut}, {14, 1}, {19, 0}});
  if (reach <= 0) return {};
  const Point cake{keyframes(frame, {{11, -100}, {12, -70, steady}, {13, -30, steady}, {14, 0, steady}}),
                   keyframes(frame, {{11, -216}, {12, -204}, {14, -204}, {16, -180}})};
  const double loose = 26 * during(frame, 14, 17) + 10 * wave(frame / 7) * (1 - during(frame, 6, 10));
  const auto at = [&](double x, double y) { return cake + Point(x - loose, y); };
  return drawTentacle({{-76, -10}, {-88, -92}, at(-78, 92), at(-120, 30), at(-104, -36), at(-58, -44)}, reach, 38) +
         drawTentacle({{-30, -10}, {-38, -76}, at(10, 104), at(52, 60), at(38, 14), at(4, 18)}, reach, 34);
}

}  // namespace

void addGooMonster(Catalogue& catalogue) {
  constexpr Point kBodyPlace{-35, -176};
  const std::string sheets = "blocks/gooMonster/cake_monster_";
  catalogue.sheet(sheets + "body")
      .animation("monster_body", kEatFrames, placed(550, 545, kBodyPlace),
                 [](Moment now) { return drawGulper(eating(now)); })
      .frame("white_eye", centred(60, 60), drawEyeWhite)
      .frame("black_iris", centred(31, 31), drawIris);
  catalogue.sheet(sheets + "obstruct")
      .animation("monster_obstruct_", kAttackFrames, placed(299, 435, kBodyPlace),
                 [](Moment now) { return drawGulper(attacking(now)); });
  catalogue.sheet(sheets + "mouth")
      .animation("monster_mouth_", kEatFrames, placed(274, 432, {0, -121}),
                 [](Moment now) { return drawThroat(eating(now)); });
  catalogue.sheet(sheets + "tentacles")
      .animation("monster_tentacles_", kEatFrames, placed(404, 435, {-109, -120}), tentacles);

  // Its lower edge is the edge of the lid.
  catalogue.still("blocks/gooMonster/eye_mask.jpg", centred(96, 96),
                  [] { return path("M-48-48H48V26Q0 46-48 26Z").fill(kWhite); });
}

}  // namespace bw::bake::eaters
