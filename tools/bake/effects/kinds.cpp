/*
 * Builds the sounds of particular blocks, from the robot crate to the laser, and of the character
 * sliding over grass. Small helpers layer tones, filtered noise and struck materials into one
 * wave, and addKinds pairs file paths with recipes that call them. Most recipes go through
 * oneShot, which adds the mastering; the two drag sounds go to the catalogue directly because they
 * end in finishLoop instead. The recipes capture none of addKinds' locals, so a stored one does
 * not depend on that call's variables.
 */
#include <array>
#include <cmath>
#include <string>

#include "bake/effects/recipes.h"

namespace bw::bake::effects {
namespace {

// A little motor in the robot's neck: a hum with a gear that ticks.
Wave servo(double seconds, const Curve& hertz, int seed) {
  Wave whirr = tone(seconds, hertz, {1, 0.5, 0.3, 0.15, 0.08});
  // Hum and ticks are each normalized before mixing, so the 0.3 below sets their balance whatever
  // the filter took away.
  whirr = normalized(filtered(whirr, Pass::low, steady(1800)));
  add(whirr, normalized(crackle(seconds, 60, 2200, seed)), 0, 0.3);
  // The parts of the swell add up to the full length, 0.03 + (seconds - 0.09) + 0.06, so seconds
  // must stay above 0.09. The shortest call, 0.25 s, keeps a middle of 0.16 s.
  return shape(whirr, swell(0.03, seconds - 0.09, 0.06));
}

// The robot crate scraped along: tin that rings under a rasp, with a rattle inside.
Wave tinScrape(double total, double period) {
  // One period of noise is repeated three times, and the sways make whole turns within it: for 1.2
  // s, 3 / period is 2.5 turns a second, three in each period. A fractional count would put the
  // pattern out of step where the loop joins.
  Wave rasp = filtered(repeated(noise(period, 201), 3), Pass::band, sway(steady(900), 0.25, 3 / period), 0.9);
  Wave scrape = ring(rasp, modesOf(310, {1, 1.59, 2.14, 2.65, 3.5}, 0.12, 0.6));
  scrape = filtered(scrape, Pass::low, steady(2500));
  add(scrape, filtered(repeated(grains(period, 14, 202), 3), Pass::band, steady(1600), 2.5), 0, 0.6);
  shape(scrape, sway(steady(1), 0.3, 2 / period));
  // Cuts the repeats to the length asked for. They cover three periods, 3.6 s for the robot, so
  // total should not exceed that.
  scrape.resize(framesIn(total));
  return scrape;
}

// Cake pushed along: sponge rubbing the ground, crumbs, a soft squish now and then.
Wave spongeRub(double total, double period) {
  // Follows the looping rule of tinScrape: whole sways inside each repeated period. The low-pass
  // comes before the crumbs are added, so it dulls the rub and leaves them alone.
  Wave rub = filtered(repeated(noise(period, 211), 3), Pass::band, sway(steady(520), 0.3, 3 / period), 0.8);
  rub = filtered(rub, Pass::low, steady(1400));
  add(rub, filtered(repeated(grains(period, 40, 212), 3), Pass::band, steady(1200), 2.5), 0, 0.5);
  shape(rub, sway(steady(1), 0.35, 2 / period));
  rub.resize(framesIn(total));
  return rub;
}

// A turning iris of metal leaves: a slide with a rattle, and a soft stop.
Wave iris(double seconds, double from, double to, int seed) {
  // This swell spends 0.25 s on its two ends, so seconds must be longer than that; the quicker
  // gate takes 0.6 s.
  Wave slide = shaped(whoosh(seconds, glide(from, to, seconds), 1.6, seed), swell(0.08, seconds - 0.25, 0.17));
  Wave rattle = shaped(normalized(crackle(seconds, 45, 1500, seed + 1)), swell(0.05, seconds - 0.2, 0.15));
  Wave gate = sum({{slide, 1}, {rattle, 0.4}, {servo(seconds, glide(from / 8, to / 8, seconds), seed + 2), 0.3}});
  // The stop starts 0.06 s before the leaves finish, at 0.69 s for the opening gate, so no gap
  // opens between slide and clank.
  add(gate, metalBox(300, 0.35, seed + 3), seconds - 0.06, 0.6);
  return gate;
}

// A lever thrown: the handle swinging, then a click into place.
Wave lever(double hertz, double swing, int seed) {
  Wave swish = shaped(whoosh(swing, glide(hertz * 3, hertz * 6, swing), 1.2, seed), swell(0.02, swing - 0.04, 0.02));
  Wave click = sum({{woodKnock(hertz, 0.7, seed + 1), 1}, {metalTing(hertz * 4.1, 0.12, 0.4), 0.25}});
  Wave out;
  add(out, swish, 0, 0.3);
  add(out, woodKnock(hertz * 0.8, 0.3, seed + 2), 0, 0.4);
  // The click lands exactly when the swish ends, 0.11 s in for lever_on, so a longer swing also
  // delays it.
  add(out, click, swing);
  return out;
}

// An electric hum, soft at the top: odd harmonics through a warm filter, with a fizz.
Wave plasmaHum(double seconds, const Curve& hertz, const Curve& gain, int seed) {
  // The zeros hold the places of the even partials: from 110 Hz the hum sounds at 110, 330, 550,
  // 770 and 990 Hz.
  Wave hum =
      normalized(filtered(tone(seconds, hertz, {1, 0, 0.45, 0, 0.25, 0, 0.15, 0, 0.08}), Pass::low, steady(1600)));
  add(hum, normalized(crackle(seconds, 180, 3000, seed)), 0, 0.15);
  return shape(hum, gain);
}

// A swirl that swallows or sends out: a shimmering band of air and a glassy sweep.
Wave swirl(double seconds, double from, double to, int seed) {
  Wave air =
      shaped(whoosh(seconds, sway(glide(from, to, seconds), 0.2, 9), 2.2, seed), swell(0.1, seconds - 0.35, 0.25));
  // The sweep runs two octaves below the air, so 500 to 2800 becomes 125 to 700 Hz. Its swell
  // needs seconds above 0.37.
  Wave sweep = shaped(tone(seconds, sway(glide(from / 4, to / 4, seconds), 0.03, 7), {1, 0.4, 0.2, 0.1}),
                      swell(0.12, seconds - 0.37, 0.25));
  return sum({{air, 1}, {sweep, 0.3}});
}

// The fan: blades speeding up or slowing down in a column of air.
Wave fan(double seconds, double from, double to, int seed) {
  const Curve speed = glide(from, to, seconds);
  // The band of air follows the blades: at 30 Hz it sits at 520 Hz, at 180 Hz at 1120 Hz.
  Wave air = whoosh(
      seconds, [speed](double t) { return 400 + 4 * speed(t); }, 0.9, seed);
  Wave blades = filtered(tone(seconds, speed, {1, 0.5, 0.3, 0.2}), Pass::low, steady(900));
  return sum({{air, 1}, {blades, 0.3}});
}

}  // namespace

void addKinds(Catalogue& catalogue) {
  const std::string crate = "blocks/crate/mySounds/";
  // The loop length and the period are the same 1.2 s and must change together, or the repeats no
  // longer meet at the seam.
  catalogue.sound(crate + "robot_drag.mp3",
                  [] { return finishLoop(1.2, kLufs, [](double t) { return tinScrape(t, 1.2); }); });
  oneShot(catalogue, crate + "robot_lookleft.mp3", kSoftLufs, [] { return servo(0.32, glide(240, 330, 0.3), 221); });
  oneShot(catalogue, crate + "robot_lookright.mp3", kSoftLufs, [] { return servo(0.32, glide(330, 250, 0.3), 222); });
  oneShot(catalogue, crate + "robot_headspin.mp3", kLufs, [] {
    // Half a sine turn: the motor climbs from 220 Hz to 420 Hz at 0.475 s and is back at 220 Hz as
    // the sound ends.
    return servo(
        0.95, [](double t) { return 220 + 200 * std::sin(3.14159 * t / 0.95); }, 223);
  });
  oneShot(catalogue, crate + "robot_falls.mp3", kLufs, [] {
    Wave fall = servo(0.4, glide(380, 180, 0.4), 224);
    add(fall, metalBox(360, 0.7, 225), 0.36, 0.8);
    add(fall, metalBox(420, 0.3, 226), 0.55, 0.4);
    return fall;
  });
  oneShot(catalogue, crate + "robot_licked.mp3", kLufs, [] {
    Wave lick = shaped(squelch(0.35, 1300, 6, 227), swell(0.03, 0.2, 0.12));
    add(lick, metalTing(1250, 0.5, 0.4), 0.12, 0.35);
    add(lick,
        servo(
            0.25, [](double t) { return 300 + 60 * std::sin(2 * 3.14159 * 8 * t); }, 228),
        0.3, 0.6);
    return lick;
  });

  catalogue.sound("blocks/cake/mySounds/cake_drag.mp3",
                  [] { return finishLoop(1.4, kSoftLufs, [](double t) { return spongeRub(t, 1.4); }); });

  const std::string gate = "blocks/gate/mySounds/";
  oneShot(catalogue, gate + "gate_open.mp3", kLufs, [] { return iris(0.75, 700, 2600, 231); });
  oneShot(catalogue, gate + "gate_close.mp3", kLufs, [] { return iris(0.6, 2400, 600, 232); });

  oneShot(catalogue, "blocks/key/mySounds/key.mp3", kLufs, [] {
    Wave jingle;
    const std::array<double, 5> notes{784, 988, 1175, 1568, 1976};
    // Each note starts 0.07 s after the last and a tenth quieter, from 1 at the start to 0.6 at
    // 0.28 s, while the earlier ones still ring.
    for (int i = 0; i < 5; ++i) add(jingle, metalTing(notes[i], 1.0, 0.6), i * 0.07, 1 - 0.1 * i);
    add(jingle, glassTing(1568, 1.4, 0.3), 0.4, 0.5);
    return jingle;
  });

  const std::string portal = "blocks/portal/mySounds/";
  oneShot(catalogue, portal + "portal_in.mp3", kLufs, [] { return swirl(0.8, 500, 2800, 241); });
  oneShot(catalogue, portal + "portal_out.mp3", kLufs, [] {
    Wave out = swirl(0.7, 2600, 600, 242);
    add(out, bubble(380, 0.1, 1.8), 0.62, 0.5);
    return out;
  });

  const std::string fanDir = "blocks/antigravity/mySounds/";
  oneShot(catalogue, fanDir + "antigravity_on.mp3", kLufs,
          [] { return shaped(fan(1.3, 30, 180, 251), swell(0.3, 0.7, 0.3)); });
  // The long last part, 0.87 of 1.2 s, lets the air fade while the blades slow down.
  oneShot(catalogue, fanDir + "antigravity_off.mp3", kLufs,
          [] { return shaped(fan(1.2, 180, 25, 252), swell(0.03, 0.3, 0.87)); });

  const std::string leverDir = "blocks/lever/mySounds/";
  oneShot(catalogue, leverDir + "lever_on.mp3", kLufs, [] { return lever(520, 0.11, 261); });
  oneShot(catalogue, leverDir + "lever_off.mp3", kLufs, [] { return lever(390, 0.13, 262); });

  const std::string laser = "blocks/laser/mySounds/";
  oneShot(catalogue, laser + "plasma_on.mp3", kLufs,
          [] { return plasmaHum(0.9, glide(110, 165, 0.4), swell(0.25, 0.35, 0.3), 271); });
  oneShot(catalogue, laser + "plasma_off.mp3", kLufs,
          [] { return plasmaHum(0.8, glide(165, 82, 0.7), swell(0.02, 0.15, 0.63), 272); });
  oneShot(catalogue, laser + "plasma_bubble.mp3", kSoftLufs, [] {
    Wave blob = sum({{bubble(220, 0.18, 2.4), 1}, {bubble(330, 0.12, 2.0), 0.5}});
    add(blob, plasmaHum(0.25, steady(220), swell(0.01, 0.05, 0.19), 273), 0, 0.3);
    return blob;
  });

  // The character rolls over grass: blades brushed aside, swelling and dying away.
  oneShot(catalogue, "characters/mySounds/a_char_slide.mp3", kSoftLufs, [] {
    Wave brush = filtered(crackle(1.1, 1500, 2600, 281), Pass::high, steady(900));
    add(brush, filtered(noise(1.1, 282), Pass::band, sway(steady(1500), 0.2, 3), 0.8), 0, 0.35);
    add(brush, filtered(noise(1.1, 283), Pass::low, steady(180)), 0, 0.4);
    return shape(brush, swell(0.15, 0.4, 0.55));
  });
}

}  // namespace bw::bake::effects
