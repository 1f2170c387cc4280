#pragma once

#include <string_view>
#include <vector>

#include "platform/core/random.h"
#include "platform/display/emitter_def.h"

namespace bw {

struct Picture;

// Whether particles move with their emitter's group, or stay on the screen where they were born.
enum class ParticleSpace { group, world };

// Particles as described by a JSON asset; see EmitterDef for the format. It runs from its creation. It has no bounds
// and takes no touches. A missing or corrupt description is reported and emits nothing.
class Emitter : public Node {
 public:
  // How one particle is drawn.
  struct Look {
    // In the emitter's coordinates, which in world space are those of `toContentAtBirth`.
    Vec2 position;
    double size;
    double rotation;
    Color color;
    Affine toContentAtBirth;
  };

  Emitter(Attach at, std::string_view path, ParticleSpace space = ParticleSpace::group);

  // Does nothing while it is emitting.
  void start();
  // The particles already born live out their time.
  void stop() { emitting_ = false; }
  bool isEmitting() const { return emitting_; }

  ParticleSpace space() const { return space_; }
  BlendMode blendMode() const { return def_.blend; }
  // Null for the soft dot.
  const Picture* picture() const { return picture_.get(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // The oldest is 0. `blend` runs from 0 at the tick before the last to 1 at the last.
  Look look(int index, double blend = 1) const;

  std::optional<Bounds> boundsUnder(const Affine& /*toOuter*/) const override { return std::nullopt; }
  bool covers(Vec2 /*local*/) const override { return false; }
  Vec2 anchorOffset() const override { return {}; }
  void paint(Painter& painter) const override;

 private:
  struct Particle {
    Ms age{0};
    Ms life;
    Vec2 position;
    Vec2 previousPosition;
    Vec2 velocity;
    double radialAcceleration;
    double swirl;
    double startSize;
    double endSize;
    double rotation;
    double spin;
    Affine toContentAtBirth;
  };

  void tick();
  void emit();
  Particle newParticle();
  void advance(Particle& particle, Ms time) const;
  double draw(Spread spread) { return spread.low + (spread.high - spread.low) * random_.fraction(); }

  EmitterDef def_;
  ParticleSpace space_;
  std::shared_ptr<const Picture> picture_;
  // A stream of its own, so that retouching a description leaves the game's draws as they were.
  Random random_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  Ms emittedFor_{0};
  // Particles due but not yet born.
  double due_ = 0;
};

}  // namespace bw
