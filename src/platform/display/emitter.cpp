/*
 * Runs a particle effect: on each frame event the living particles move, new ones are born and
 * those past their life are dropped. Births are driven by an amount owed, which the burst fills at
 * a start and the rate tops up each tick. Painting changes nothing here; the painter asks for each
 * particle's look at a moment between the last two ticks.
 */
#include "platform/display/emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/painter.h"
#include "platform/display/pictures.h"
#include "platform/runtime.h"

namespace bw {
namespace {

Vec2 turned(Vec2 vector, double degrees) {
  return Affine::of({}, degrees, 1, 1).apply(vector);
}

Color colorAt(const std::vector<Color>& colors, double progress) {
  // With three colours and progress 0.75 the place is 1.5: halfway from the second colour to the
  // third. At progress 1 the index is the last colour, and the `min` below keeps the next one from
  // running past the end. The list must not be empty.
  const double place = progress * static_cast<double>(colors.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  const Color& from = colors[index];
  const Color& to = colors[std::min(index + 1, colors.size() - 1)];
  const double part = place - std::floor(place);
  return {std::lerp(from.r, to.r, part), std::lerp(from.g, to.g, part), std::lerp(from.b, to.b, part),
          std::lerp(from.a, to.a, part)};
}

}  // namespace

Emitter::Emitter(Attach at, std::string_view path, ParticleSpace space)
    : Node(at), space_(space), random_(runtime().random().next()) {
  if (auto def = EmitterDef::parse(runtime().files().read(path, Directory::resource).value_or(""))) {
    def_ = std::move(*def);
  } else {
    runtime().log().missingAsset(path);
  }
  if (!def_.picture.empty()) {
    // The picture's name is relative to the description: "fx/a.json" gives "fx/". Without a slash,
    // npos + 1 wraps to 0 and the folder is empty.
    const std::string_view folder = path.substr(0, path.rfind('/') + 1);
    picture_ = runtime().pictures().picture(concat(folder, def_.picture));
  }
  runtime().enterFrame.connect(*this, [this] { tick(); });
  start();
}

void Emitter::start() {
  if (emitting_) return;
  emitting_ = true;
  emittedFor_ = 0ms;
  due_ = def_.burst;
}

Emitter::Look Emitter::look(int index, double blend) const {
  const Particle& particle = particles_[index];
  // A particle born within the last tick is younger than a whole tick, so looking back could give
  // it a negative age.
  const Ms age = std::max(particle.age - kTick * (1 - blend), Ms{0});
  const double progress = std::min(age / particle.life, 1.0);
  return {.position = particle.previousPosition + (particle.position - particle.previousPosition) * blend,
          .size = std::lerp(particle.startSize, particle.endSize, progress),
          .rotation = particle.rotation + particle.spin * (age / 1s),
          .color = colorAt(def_.colors, progress),
          .toContentAtBirth = particle.toContentAtBirth};
}

void Emitter::paint(Painter& painter) const {
  painter.emitter(*this);
}

void Emitter::tick() {
  // Moving comes before births, as a newborn gets its own part of the tick in emit(). Erasing
  // comes last and keeps the order, so index 0 stays the oldest and no particle with a life of
  // zero reaches the division in look().
  for (Particle& particle : particles_) advance(particle, kTick);
  if (emitting_) emit();
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Emitter::emit() {
  // The fraction left over is carried on: at a quarter of a particle a tick, one is born every
  // fourth tick. Births beyond the maximum are still counted off, so they are lost rather than
  // postponed.
  for (due_ += def_.rate / kTicksPerSecond; due_ >= 1; --due_) {
    if (particleCount() >= def_.maxParticles) continue;
    // Born at some moment of the tick, or a fast stream would come in visible puffs.
    advance(particles_.emplace_back(newParticle()), kTick * random_.fraction());
  }
  emittedFor_ += kTick;
  if (def_.duration && emittedFor_ >= *def_.duration) stop();
}

Emitter::Particle Emitter::newParticle() {
  // Each draw takes the next number of the stream, so reordering these lines or the fields below
  // changes how an effect looks for a given seed.
  const Vec2 heading = turned({0, -1}, draw(def_.direction));
  const Vec2 spot{def_.area.x * draw({-0.5, 0.5}), def_.area.y * draw({-0.5, 0.5})};
  const double startSize = draw(def_.startSize);
  return {.life = Ms{draw(def_.life)},
          .position = spot + heading * draw(def_.radius),
          .velocity = heading * draw(def_.speed),
          .radialAcceleration = draw(def_.radialAcceleration),
          .swirl = draw(def_.swirl),
          .startSize = startSize,
          .endSize = def_.endSize ? draw(*def_.endSize) : startSize,
          .rotation = draw(def_.rotation),
          .spin = draw(def_.spin),
          .toContentAtBirth = space_ == ParticleSpace::world ? contentTransform() : Affine{}};
}

void Emitter::advance(Particle& particle, Ms time) const {
  const double seconds = time / 1s;
  const double distance = particle.position.length();
  const Vec2 outwards = distance > 0 ? particle.position * (1 / distance) : Vec2{};

  particle.age += time;
  particle.previousPosition = particle.position;
  particle.velocity = particle.velocity + (def_.gravity + outwards * particle.radialAcceleration) * seconds;
  particle.position = particle.position + particle.velocity * seconds;
  // Position and velocity turn by the same angle, so the flight bends along with the circling.
  if (particle.swirl != 0) {
    particle.position = turned(particle.position, particle.swirl * seconds);
    particle.velocity = turned(particle.velocity, particle.swirl * seconds);
  }
}

}  // namespace bw
