#include <string>

#include "bake/effects/recipes.h"

namespace bw::bake::effects {
namespace {

// The UFO's engine: two close tones that beat slowly, over a breath of air.
Wave engine(double seconds, const Curve& hertz, int seed) {
  const Curve beside = [hertz](double t) { return hertz(t) * 1.0045; };
  Wave hum = sum({{tone(seconds, hertz, {1, 0.5, 0.35, 0.2, 0.1}), 1}, {tone(seconds, beside, {1, 0.3, 0.15}), 0.8}});
  hum = filtered(hum, Pass::low, steady(1200));
  add(hum,
      whoosh(
          seconds, [hertz](double t) { return hertz(t) * 8; }, 1.5, seed),
      0, 0.5);
  return hum;
}

}  // namespace

void addJourney(Catalogue& catalogue) {
  const std::string ufo = "chapters/final_chamber/mySounds/";
  oneShot(catalogue, ufo + "ufo_beam.mp3", kLufs, [] {
    Wave beam;
    for (const double hertz : {440.0, 554.4, 659.3, 880.0}) {
      add(beam, tone(1.6, sway(glide(hertz * 0.8, hertz, 1.2), 0.015, 6), {1, 0.2, 0.08}), 0, 0.3);
    }
    add(beam, whoosh(1.6, glide(800, 3200, 1.4), 1.8, 401), 0, 0.8);
    return shape(beam, swell(0.4, 0.8, 0.4));
  });
  catalogue.sound(ufo + "ufo_hover.mp3", [] {
    return finishLoop(2.0, kSoftLufs, [](double total) {
      // 220 Hz and its neighbour each fit whole turns into the two seconds, and so does their slow beat. The neighbour
      // starts half a turn on, so that the beat swells in the middle of the loop and is at its softest at the seam.
      Wave beside = tone(total + 1, steady(220.5), {1, 0.4, 0.2});
      beside.erase(beside.begin(), beside.begin() + static_cast<std::ptrdiff_t>(framesIn(1)));
      Wave hum = sum({{tone(total, steady(220), {1, 0.5, 0.35, 0.2, 0.1}), 1}, {beside, 0.8}});
      hum = filtered(hum, Pass::low, steady(1200));
      add(hum, filtered(repeated(noise(2.0, 402), 3), Pass::band, sway(steady(900), 0.3, 1.0), 1.5), 0, 0.5);
      return hum;
    });
  });
  oneShot(catalogue, ufo + "ufo_in.mp3", kLufs,
          [] { return shaped(engine(1.5, glide(330, 220, 1.2), 403), swell(0.3, 0.8, 0.4)); });
  oneShot(catalogue, ufo + "ufo_out.mp3", kLufs,
          [] { return shaped(engine(1.8, glide(220, 440, 1.6), 404), swell(0.15, 0.7, 0.95)); });
}

}  // namespace bw::bake::effects
