/*
 * Animates the saucer and the character's response to it. The constructor builds a hidden hull, a
 * dark beam and a masked strip of lights; arrive(), showBeam() and hideBeam() then each play one
 * stage and report through a callback, so that a caller can chain them. Position, rotation and the
 * beam's alpha have transition slots of their own, while the flicker steps follow each other on
 * myTimer.
 */
#include "level/play/ufo.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "foundation/common/listeners.h"
#include "foundation/common/measures.h"
#include "foundation/common/tweens.h"
#include "level/model/avatar.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kHoverY = 218;
constexpr double kLightSpacing = 270;
constexpr Ms kFirstFlicker = 30ms;

}  // namespace

Ufo::Ufo(Attach at, UfoCourse course, SoundsTable& sounds) : Group(at), course_(course), sounds_(sounds) {
  const SheetPtr sheet = runtime().pictures().sheet("chapters.final_chamber.ufo");
  // Added before the hull, so that the beam lies behind it.
  auto& beam = add<Sprite>(sheet, "ufo_beam");
  beam.setScale(1.66);
  beam.y = 650;
  beam.blendMode = BlendMode::add;
  beam.alpha = 0;
  beam_ = beam;
  add<Sprite>(sheet, "ufo");

  auto& strip = add();
  strip.y = 130;
  for (int place = 0; place < 5; ++place) {
    // The lights start at -404, -134, 136, 406 and 676. runLights() relies on this order from left
    // to right.
    lights_.emplace_back(strip.add<Sprite>(sheet, "light_glow"))->x = -404 + kLightSpacing * place;
  }
  strip.setMask("chapters/final_chamber/ufo_mask.png");
  strip.mask.xScale = strip.mask.yScale = 2;

  LoadSounds request{.dir = "chapters/final_chamber/mySounds/"};
  for (const std::string id : {"ufo_beam", "ufo_hover", "ufo_in", "ufo_out"})
    request.soundsInit.push_back({id, id + ".mp3"});
  sounds_.loadSounds(request);

  setPosition(course_.init);
  isVisible = false;
}

void Ufo::takeAboard(Avatar& character) {
  reorderGroup({.group = this, .objToInsert = character, .toBack = true});
}

// The lights run endlessly along the rim, showing through the portholes of the mask.
void Ufo::runLights() {
  constexpr double kStep = 12;
  constexpr double kLeftEnd = -534;
  for (const Ref<Node>& light : lights_) light->x -= kStep;
  if (lights_.front()->x >= kLeftEnd) return;
  // The first light falls from -404 to -536 in 11 frames and passes the limit. The last is then at
  // 544, so the first moves to 814 and the spacing stays even.
  lights_.front()->x = lights_.back()->x + kLightSpacing;
  // Keeps the leftmost light at the front, which is the one tested on the next frame.
  std::rotate(lights_.begin(), lights_.begin() + 1, lights_.end());
}

void Ufo::arrive(Callback done) {
  isVisible = true;
  addRuntimeListener([this] { runLights(); });
  sounds_.playSound("ufo_in");

  // The flight and the rocking each hold a copy of this callback. The shared counter lets
  // whichever ends last call done, and only once.
  const Callback joined = [running = std::make_shared<int>(2), done = std::move(done)] {
    if (--*running == 0) done();
  };
  // Coming from the left of finalX, the saucer leans by negative angles, -14 and then -18 degrees.
  const double lean = x < course_.finalX ? -1 : 1;
  moveXY({.obj = this,
          .x = course_.finalX,
          .y = kHoverY,
          .dur = 1500ms,
          .ease = Ease::outQuad,
          .transIndex = kPositionSlot,
          .func = joined});
  // The rocking starts after 750 + 150 + 240 = 1140 ms, while the flight of 1500 ms is still under
  // way.
  tilt(14 * lean, 750ms, {}, [this, lean, joined] {
    tilt(18 * lean, 240ms, 150ms, [this, joined] {
      rotateLoop(
          {.obj = this, .v1 = -6, .v2 = 6, .dur = 250ms, .transIndex = kRotationSlot, .decr = 6, .func = joined});
    });
  });
}

void Ufo::tilt(double degrees, Ms time, Ms delay, Callback done) {
  rotateObj({.obj = this,
             .v1 = degrees,
             .dur = time,
             .del = delay,
             .ease = Ease::outQuad,
             .transIndex = kRotationSlot,
             .func = std::move(done)});
}

void Ufo::showBeam(Callback done) {
  // Static because flicker() keeps only a span of it, which is still read by timers after this
  // method has returned.
  static constexpr std::array kFlicker{0.6, 0.5, 0.3, 0.8, 0.0};
  sounds_.playSound("ufo_beam");
  sounds_.playSound("ufo_hover", {.loops = -1});
  flicker(kFlicker, kFirstFlicker, [this, done = std::move(done)] {
    gradualAlpha({.obj = beam_, .v1 = 1, .dur = 500ms, .transIndex = kAlphaTransIndex, .func = done});
  });
}

void Ufo::hideBeam(Callback done) {
  static constexpr std::array kFlicker{1.0, 0.3, 0.5, 0.6, 0.0};
  gradualAlpha(
      {.obj = beam_, .v1 = 0.5, .dur = 250ms, .transIndex = kAlphaTransIndex, .func = [this, done = std::move(done)] {
         flicker(kFlicker, kFirstFlicker, done);
       }});
}

// Sets one alpha for each timer call and passes on the rest of the span. Five values take 30 + 4 *
// 20 = 110 ms from showBeam(). The span must not be empty, since front() is read before the size
// is tested.
void Ufo::flicker(std::span<const double> alphas, Ms delay, Callback done) {
  myTimer = after(delay, [this, alphas, done = std::move(done)] {
    beam_->alpha = alphas.front();
    if (alphas.size() > 1) {
      flicker(alphas.subspan(1), 20ms, done);
    } else {
      done();
    }
  });
}

void captivate(Avatar& character) {
  Expressive& figure = character.figure();
  figure.setSkipRandomReactions(true);
  figure.stopLooking();
  figure.setPermanentNeutralReaction(Reaction::doHappy);
  // Comes after stopLooking(), which would otherwise end this gaze as well.
  figure.look({.lookAt = Vec2{500, -500}, .forceLook = true});
  removeTouchTapListener(character, true);
}

void marvel(Avatar& character) {
  Expressive& figure = character.figure();
  // The callback holds the figure by reference, so the figure must still exist when the reaction
  // completes.
  figure.setReaction(Reaction::doSurprised, {.holdTime = 1500ms, .onReactionComplete = [&figure] {
                                               figure.setReaction(Reaction::doSuperHappy);
                                             }});
}

}  // namespace bw
