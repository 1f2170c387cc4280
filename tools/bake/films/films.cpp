/*
 * Bakes a splash film and a loading film from drawings that depend only on the time in seconds,
 * and a still from the loading scene at time 0. The helpers return layers about the origin;
 * addFilms scales them, gives them a canvas and hands them to the catalogue as callbacks. Those
 * callbacks hold what they need by value, so they don't lean on the locals of addFilms.
 */
#include "bake/films/films.h"

#include <cmath>

#include "bake/logo/logo.h"
#include "bake/music/arrangement.h"
#include "bake/sound/mastering.h"

namespace bw::bake {
namespace {

constexpr double kSplashSeconds = 3.2;
constexpr double kStingLufs = -19;
constexpr double kLoadingSeconds = 2;
// The loading scene shows the still this much larger, where it must match the video's first picture.
constexpr double kStillScale = 25.0 / 22;

constexpr Color kConfetti[] = {0xffd447, 0xff7aa2, 0x5fe0b5, 0x9f86ff, 0x6cc8f5};

// Stars fly out from behind the logo as its wick is lit, and drift to a halt.
Svg confetti(double seconds) {
  constexpr int kCount = 22;
  // The dice start again from the same seed for each picture, so a star keeps its delay, reach and
  // radius through the film. Adding or reordering a roll in the loop changes the stars that
  // follow.
  Dice dice(5);
  Svg stars;
  for (int i = 0; i < kCount; ++i) {
    const double late = dice.between(0, 0.25);
    const double reach = dice.between(0.78, 1);
    const double radius = dice.between(16, 34);
    // With a delay of 0.25 a star flies from 1.55 s to 2.45 s. Its size, spin and distance all
    // hang on this one value, and at 0 it has no size.
    const double flown = easeOut(during(seconds, 1.3 + late, 2.2 + late));
    const double turn = static_cast<double>(i) / kCount;
    const Shape outline = star({0, 0}, radius, radius * 0.52, 5, radius * 0.2).rotated(140 * flown + 40 * i);
    stars += outline.fill(lit(kConfetti[i % std::size(kConfetti)]))
                 .scaled(flown * (1 + 0.12 * wave(seconds + turn * 3)))
                 .moved(660 * wave(turn + 0.25) * reach * flown, 430 * wave(turn) * reach * flown);
  }
  return stars;
}

// For a picture 1080 high, and within its middle 1440, since a 4:3 screen crops the sides. It begins and ends as
// white as the screen around it.
Svg splash(double seconds) {
  const double grown = during(seconds, 0.1, 1.5);
  const Svg halo = glow({0, 0}, 540 * easeOut(grown), Color(0xe9dcff).alpha(0.9)).scaled(1.3, 0.95);
  const Svg logo = drawLogo(grown, seconds * 1.4).scaled(0.76 * (1 + 0.05 * bump(during(seconds, 1.35, 1.8))));
  const Shape screen = box({0, 0}, 1920, 1080);
  // Layers run from back to front. The white sheet on top is finished 0.05 s before the end, so
  // the last pictures are plain white.
  return screen.fill(kWhite) + halo + confetti(seconds) + logo +
         screen.fill(kWhite.alpha(easeInOut(during(seconds, kSplashSeconds - 0.4, kSplashSeconds - 0.05))));
}

// A mossy little planet, circled by berries.
Svg loading(double seconds) {
  const double phase = seconds / kLoadingSeconds;
  Svg behind;
  Svg before;
  for (int i = 0; i < 5; ++i) {
    const double turn = phase + i / 5.0;
    const double depth = wave(turn);
    // The sideways wave runs a quarter turn ahead of the depth, which bends the path into an
    // ellipse. Depth also sizes the berry, from 18 at the back to 30 in front. The index needs one
    // colour in kConfetti for each of the five berries.
    const Svg berry = brambleBerry(24 + 6 * depth, kConfetti[i]).moved(220 * wave(turn + 0.25), 56 * depth + 20);
    (depth < 0 ? behind : before) += berry;
  }

  Svg craters;
  for (const Point place : {Point{-52, 24}, Point{36, 62}, Point{66, 4}})
    craters += ellipse(place, 20, 14).fill(0x45318f);
  Svg moss;
  // The lobes shorten outwards: 50 in the middle, 32 at either end.
  for (int i = -3; i <= 3; ++i) moss += ellipse({i * 38.0, -88}, 27, 50 - 2.0 * i * i).fill(0x62dfb4);
  const Svg sprout = brambleLeaf(62).rotated(28 + 6 * wave(phase * 2)).paired().moved(0, -112);
  const Svg planet = sprout + shaded(circle({0, 0}, 120), 0x6b50c8, {.markings = craters + moss});

  Svg sky = glow({0, 0}, 198, Color(0x7a58e8).alpha(0.55));
  for (const Point place : {Point{-210, -130}, Point{170, -150}, Point{236, 120}, Point{-150, 156}}) {
    sky += sparkle(place, 13 + 5 * wave(phase * 2 + place.x / 170), 0xfff0b0);
  }
  return sky + behind.rotated(-12) + planet + before.rotated(-12);
}

}  // namespace

void addFilms(Catalogue& catalogue) {
  const auto sting = [score = parseScore(catalogue.read("_scores/splash.txt"))] {
    Sound sound = arrangeAndPlay(score, kStingLufs);
    // The sound takes the picture's length: at a rate of 48000 that is 153600 frames, times the
    // channels. Rounding before multiplying keeps whole frames, and the fade comes after the cut
    // so that it falls on the end that remains.
    sound.samples.resize(std::lround(kSplashSeconds * sound.rate) * sound.channels);
    fadeEnds(sound, 0, 0.5);
    return sound;
  };
  // At a height of 480 the scale is 0.444, so the 640 wide canvas takes in the middle 1440 of the
  // drawing.
  const auto addSplash = [&](const std::string& name, int width, int height) {
    catalogue.video("misc/navSplash/" + name,
                    {.canvas = centred(width, height),
                     .seconds = kSplashSeconds,
                     .draw = [height](double seconds) { return splash(seconds).scaled(height / 1080.0); },
                     .sound = sting});
  };
  addSplash("splash.mp4", 1920, 1080);
  addSplash("splash_640x480.mp4", 640, 480);

  const std::string folder = "navigation/myImages/navLoading/";
  catalogue.video(folder + "loading.mp4",
                  {.canvas = centred(640, 480), .seconds = kLoadingSeconds, .draw = [](double seconds) {
                     return box({0, 0}, 640, 480).fill(kBlack) + loading(seconds);
                   }});
  // Shrinking by kStillScale cancels the scene's enlargement: 220 units become 193.6 here and 220
  // again on the screen.
  catalogue.still(folder + "static.jpg", centred(510, 352), [] { return loading(0).scaled(1 / kStillScale); });
}

}  // namespace bw::bake
