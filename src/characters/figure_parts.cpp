/*
 * Builds a character's picture as nested groups and sprites and changes it between an oval body on
 * legs and a round one without. Both bodies exist all the time; a change of shape fades one out
 * while the other springs into place, and legs, back and front follow with transitions of their
 * own. Targets come from the config or constants, not from current positions, so repeated changes
 * do not drift.
 */
#include "characters/figure_parts.h"

#include "characters/sheet_frames.h"
#include "foundation/common/tweens.h"
#include "platform/runtime.h"

namespace bw {
namespace {

// Rolled up, the body sinks to where the legs were.
constexpr double kRoundY = 10;
// Taken off the resting y, which lifts the legs. As the whole inside sinks by 10 meanwhile, they
// rise by 40 within the figure.
constexpr double kLegTuck = 50;
constexpr double kTuckedBackScale = 0.1;
constexpr Ms kShapeTime = 300ms;
constexpr Ms kSpringTime = 150ms;

// Left before right, the same order as in `legs`, so one index serves both arrays.
std::array<Vec2, 2> legPlaces(const CharacterConfig& config) {
  return {config.layout.leftLeg, config.layout.rightLeg};
}

std::array<Sprite*, 2> addLegs(Group& inside, const SheetPtr& sheet, const CharacterConfig& config) {
  std::array<Sprite*, 2> legs{};
  for (size_t i = 0; i < legs.size(); ++i) {
    legs[i] = &inside.add<Sprite>(sheet, config.legPicture());
    legs[i]->setPosition(legPlaces(config)[i]);
  }
  return legs;
}

Sprite& addAnimation(Group& body, const SheetPtr& sheet, std::string_view name, const PartAnimation& animation,
                     const std::vector<std::string>& pictures) {
  const std::vector<int> frames = framesNamed(*sheet, pictures, body.runtime().log());
  auto& piece = body.add<Sprite>(sheet, std::vector{timedSequence(name, frames, animation, 0)});
  piece.play();
  return piece;
}

Sprite* addBack(Group& body, const SheetPtr& sheet, const CharacterConfig& config) {
  if (!config.back) return nullptr;
  const std::optional<PartAnimation>& animation = config.back->animation;
  Sprite& back = animation ? addAnimation(body, sheet, "back_anim", *animation, config.backPictures())
                           : body.add<Sprite>(sheet, config.back->frameName);
  const BackLayout& layout = config.layout.back;
  back.setPosition({layout.x, layout.y});
  back.setAnchor(layout.anchorX, layout.anchorY);
  return &back;
}

// The names "round" and "oval" must match those that rollUp and standUp pass to showFront.
Sprite* addFront(Group& body, const SheetPtr& sheet, const CharacterConfig& config) {
  if (!config.front) return nullptr;
  if (const std::optional<PartAnimation>& animation = config.front->animation) {
    return &addAnimation(body, sheet, "front_anim", *animation, config.frontAnimationPictures());
  }
  const BodyPictures pictures = config.frontPictures();
  Log& log = body.runtime().log();
  return &body.add<Sprite>(sheet, std::vector<Sequence>{{"round", framesNamed(*sheet, {pictures.round}, log)},
                                                        {"oval", framesNamed(*sheet, {pictures.oval}, log)}});
}

Mouth& addMouth(Group& body, const CharacterConfig& config) {
  Runtime& runtime = body.runtime();
  return body.add<Mouth>(runtime.pictures().sheet(mouthSheetModule(config.mouth.index)), config, runtime.log());
}

// The new body springs from nearly the old one's shape while that fades.
void swapBodies(Sprite& coming, double fromYScale, Sprite& going, Ms fadeTime) {
  cancelAllTrans(coming);
  cancelAllTrans(going);
  coming.alpha = 1;
  coming.yScale = fromYScale;
  scaleObj({.obj = coming, .ySc = 1, .dur = kSpringTime, .transIndex = kScTransIndex});
  gradualAlpha({.obj = going, .v1 = 0, .dur = fadeTime, .transIndex = kAlphaTransIndex});
}

void slide(Node& piece, double y, Ms time, const Callback& then = {}) {
  moveXY({.obj = piece, .y = y, .dur = time, .ease = Ease::outQuad, .transIndex = kMoveTransIndex, .func = then});
}

void grow(Node& piece, double scale, const Callback& then = {}) {
  scaleObj(
      {.obj = piece, .sc = scale, .dur = kShapeTime, .ease = Ease::outQuad, .transIndex = kScTransIndex, .func = then});
}

}  // namespace

// Members are initialised in the order of their declaration, whatever the order here. Legs need
// `inside` and `sheet`, and the pieces of the head need `body`, so moving a field in the class can
// break construction as well as the drawing order.
FigureParts::FigureParts(Group& figure, const CharacterConfig& config)
    : sheet(figure.runtime().pictures().sheet(config.sheetModule())),
      inside(figure.add()),
      legs(addLegs(inside, sheet, config)),
      bodyOut(inside.add()),
      body(bodyOut.add()),
      back(addBack(body, sheet, config)),
      roundBody(body.add<Sprite>(sheet, config.body.round)),
      ovalBody(body.add<Sprite>(sheet, config.body.oval)),
      eyes(body, bodyOut, sheet, config),
      mouth(addMouth(body, config)),
      front(addFront(body, sheet, config)),
      effects(inside.add()),
      config_(config) {
  // A figure may be drawn before its first tick.
  roundBody.alpha = 0;
}

void FigureParts::rollUp() {
  moveInsideToRoundY();
  for (size_t i = 0; i < legs.size(); ++i) {
    // Hidden only once the slide is over, so the legs are seen going in.
    slide(*legs[i], legPlaces(config_)[i].y - kLegTuck, kShapeTime, [leg = legs[i]] { leg->isVisible = false; });
  }
  // At a tenth of its size the back would still show as a speck, hence the alpha of 0 at the end.
  if (back) grow(*back, kTuckedBackScale, [this] { back->alpha = 0; });
  swapBodies(roundBody, 0.96, ovalBody, 100ms);
  showFront("round", config_.layout.front.round);
}

void FigureParts::standUp() {
  moveInsideToOvalY();
  for (size_t i = 0; i < legs.size(); ++i) {
    // Undoes the hiding at the end of rollUp before the legs slide out. They take 150 ms, half the
    // time the inside needs to rise.
    legs[i]->isVisible = true;
    slide(*legs[i], legPlaces(config_)[i].y, kSpringTime);
  }
  if (back) {
    back->alpha = 1;
    grow(*back, 1);
  }
  // Starts slightly too tall, at 1.04, and settles to 1, the counterpart of the flattened start in
  // rollUp.
  swapBodies(ovalBody, 1.04, roundBody, 20ms);
  showFront("oval", config_.layout.front.oval);
}

void FigureParts::moveInsideToRoundY() {
  slide(inside, kRoundY, kShapeTime);
}

void FigureParts::moveInsideToOvalY() {
  slide(inside, 0, kShapeTime);
}

void FigureParts::replayFrontAnimation() {
  // A front in the config means addFront made a sprite, so the pointer needs no test of its own.
  if (config_.front && config_.front->animation) front->play();
}

// An animated front has no sequence of that name, so it plays on.
void FigureParts::showFront(std::string_view sequence, Vec2 place) {
  if (!front) return;
  front->setSequence(sequence);
  // Applies to an animated front as well, which moves with the shape though its pictures stay the
  // same.
  front->setPosition(place);
}

}  // namespace bw
