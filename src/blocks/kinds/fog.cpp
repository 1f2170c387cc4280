/*
 * Runs five drops in front of a rippling picture, each in its own endless cycle. hideFor() waits,
 * comeOut() places the drop at a random spot and calls the subclass's animate(), and the end of a
 * sequence leads back to hideFor(). Nothing moves until Fog::initBlockInMatrix() makes the first
 * hideFor() calls.
 */
#include "blocks/kinds/fog.h"

#include "blocks/blocks.h"
#include "foundation/common/tweens.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"

namespace bw {

// Comes out at one of its spots, plays, and hides for a while, over and over.
class FogDrop : public Sprite {
 public:
  struct Spot {
    Vec2 position;
    double scale = 1;
  };

  FogDrop(Attach at, SheetPtr sheet, std::vector<Sequence> sequences, std::vector<Spot> spots)
      : Sprite(at, std::move(sheet), std::move(sequences)), spots_(std::move(spots)) {
    alpha = 0;
    spriteListener.listen([this](const SpriteEvent& event) {
      if (event.phase == SpritePhase::ended) onSequenceEnd();
    });
  }

  void hideFor(Ms time) {
    alpha = 0;
    // A rise can outlast the pictures. Left running, it would go on changing y after the drop has
    // been put at its next spot.
    cancelTrans(*this, kMoveTransIndex);
    myTimer = after(time, [this] { comeOut(); });
  }

 protected:
  virtual void animate() = 0;
  virtual void onSequenceEnd() = 0;

  Random& random() const { return runtime().random(); }
  void rise(double height, Ms time) {
    moveXY({.obj = *this, .y = y - height, .dur = time, .transIndex = kMoveTransIndex});
  }

 private:
  void comeOut() {
    const Spot spot = random().pick(spots_);
    // The place must be set before animate(), because rise() reckons its goal from the current y.
    setPosition(spot.position);
    setScale(spot.scale);
    alpha = 1;
    setSequence("animate");
    animate();
  }

  std::vector<Spot> spots_;
};

namespace {

constexpr double kWaveAmplitude = 200;

// One loop is essential: the cycle goes on from the ended event, which an endless sequence would
// not send.
Sequence once(std::string name, std::vector<int> frames) {
  return {.name = std::move(name), .frames = std::move(frames), .loopCount = 1};
}

// Rises, swells and bursts.
class FatDrop : public FogDrop {
 public:
  FatDrop(Attach at, const SheetPtr& sheet)
      : FogDrop(at, sheet,
                {once("animate", sheet->numberedFrames("drop_fat", 1, 31)),
                 once("pop", sheet->numberedFrames("drop_splash", 1, 7))},
                {{{1008, -176}}, {{627, -54}}, {{34, -216}}, {{-77, -238}}}) {}

 private:
  void animate() override {
    // The drop already rises during these 800 ms, showing the still first picture.
    myTimer = after(800ms, [this] { play(); });
    rise(800, Ms(random().between(3000, 5000)));
  }

  void onSequenceEnd() override {
    // Two sequences end in turn: the first leads to the burst, and the burst to hiding. comeOut()
    // selects "animate" again for the next round.
    if (sequence() == "animate") {
      play("pop");
    } else {
      hideFor(Ms(random().between(2000, 4000)));
    }
  }
};

// Stays where it comes out.
class ThinDrop : public FogDrop {
 public:
  ThinDrop(Attach at, const SheetPtr& sheet)
      : ThinDrop(at, sheet, sheet->numberedFrames("drop_2", 1, 37), {{{93, 0}, 1.3}, {{463, 30}}, {{943, 0}}}) {}

 protected:
  // Lets a subclass bring its own pictures and spots while keeping the single sequence and the
  // pauses.
  ThinDrop(Attach at, const SheetPtr& sheet, std::vector<int> frames, std::vector<Spot> spots)
      : FogDrop(at, sheet, {once("animate", std::move(frames))}, std::move(spots)) {}

  void animate() override { play(); }
  void onSequenceEnd() override { hideFor(Ms(random().between(1500, 3000))); }
};

class RisingThinDrop : public ThinDrop {
 public:
  RisingThinDrop(Attach at, const SheetPtr& sheet)
      : ThinDrop(at, sheet, sheet->numberedFrames("drop_1", 1, 36),
                 {{{-23, -252}}, {{226, -195}}, {{758, -165}, 0.83}}) {}

 private:
  void animate() override {
    ThinDrop::animate();
    // Height and time are drawn separately, so the speed varies widely: 600 units in one second,
    // or 5 in three.
    const int height = random().between(5, 600);
    rise(height, Ms(random().between(1000, 3000)));
  }
};

}  // namespace

Fog::Fog(Attach at, const BlockArgs& args)
    : Block(at, args), picture_(args.blocks.sheets().createObjFromChapterSprite(*this, "fog")) {
  myName = BlockName::fog;
  picture_.setAnchor(0.091, 0.56);
  const SheetPtr& sheet = args.blocks.sheets().fog;
  drops_ = {&add<FatDrop>(sheet), &add<RisingThinDrop>(sheet), &add<ThinDrop>(sheet), &add<RisingThinDrop>(sheet),
            &add<ThinDrop>(sheet)};
}

void Fog::initBlockInMatrix() {
  picture_.waveAmplitude = kWaveAmplitude;
  // Different first delays keep the drops from coming out together.
  for (FogDrop* drop : drops_) drop->hideFor(Ms(runtime().random().between(1, 2500)));
}

}  // namespace bw
