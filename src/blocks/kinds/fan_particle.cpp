/*
 * Creates one randomly sized mote above a fan and hands it to a set of tweens that share a single
 * lifetime. The last of the fade-out removes the node, so the caller keeps no pointer to it.
 */
#include "blocks/kinds/fan_particle.h"

#include "foundation/common/geometry.h"
#include "foundation/common/tweens.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kStartAboveFan = 140;
constexpr Ms kFadeIn = 100ms;
constexpr Ms kFadeOut = 200ms;

struct Mote {
  int size = 0;
  int alphaTenths = 10;
  double slowness = 1.4;
};

// Most are small and bright; the rare big ones are mostly faint.
Mote drawMote(Random& random) {
  // One in ten is big; a quarter of the rest, 22.5% of the total, is medium. Both keep the default
  // slowness of 1.4.
  if (random.oneIn(10)) return {random.between(40, 50), random.oneIn(4) ? random.between(9, 10) : random.between(4, 6)};
  if (random.oneIn(4)) return {random.between(25, 40), random.between(7, 10)};
  return {random.between(8, 25), random.oneIn(3) ? 10 : random.between(7, 10), random.oneIn(3) ? 1.4 : 0.98};
}

void fadeInAndOut(Node& particle, double alpha, Ms life) {
  particle.alpha = 0;
  gradualAlpha({.obj = particle, .v1 = alpha, .dur = kFadeIn});
  // The fade-out starts 200 ms before the end of the life, so the mote vanishes just as its rise
  // finishes.
  gradualAlpha(
      {.obj = particle, .v1 = 0, .dur = kFadeOut, .del = life - kFadeOut, .func = [&particle] { particle.remove(); }});
}

}  // namespace

void emitFanParticle(Group& effects, std::string_view picture, Vec2 fanPosition, double rise) {
  Random& random = effects.runtime().random();
  const Mote mote = drawMote(random);
  auto& particle = effects.add<Image>(picture, mote.size, mote.size);
  // The rise is counted from this starting height: with a rise of 660 the mote ends 800 above the
  // fan's position.
  particle.setPosition(fanPosition + Vec2{static_cast<double>(random.between(-80, 80)), -kStartAboveFan});
  particle.rotation = random.between(1, 180);

  const Ms life{random.between(1800, 3000) * mote.slowness * twoDistMatch(rise, 220, 1320, 0.3, 1)};
  fadeInAndOut(particle, mote.alphaTenths / 10.0, life);
  scaleObj({.obj = particle, .sc = 0.3, .dur = 0.7 * life, .del = 0.3 * life});
  rotateInfinitely(
      {.obj = particle, .dur = Ms(random.between(4000, 8000)), .dir = random.oneIn(2) ? TurnDir::incr : TurnDir::decr});
  moveXY({.obj = particle, .y = particle.y - rise, .dur = life});
  if (random.oneIn(5)) {
    moveXY({.obj = particle,
            .x = particle.x + random.between(-50, 50),
            .dur = 400ms,
            .del = 200ms,
            .ease = Ease::outQuad});
  }
}

}  // namespace bw
