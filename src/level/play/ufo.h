#pragma once

#include <span>
#include <vector>

#include "foundation/sounds.h"
#include "platform/display/group.h"

namespace bw {

class Avatar;

// Where a UFO comes from and where it hovers.
struct UfoCourse {
  Vec2 init;
  double finalX = 0;
};

// The saucer that brings the character to a planet and takes it away. It waits hidden where it will come from.
class Ufo : public Group {
 public:
  static constexpr double kBodyWidth = 958;
  static constexpr TransIndex kPositionSlot{1};
  static constexpr TransIndex kRotationSlot{2};
  static constexpr TransIndex kSecondPathSlot{3};

  // `sounds` gets the UFO's sounds. It belongs to something that outlives the UFO, so that they can die away.
  Ufo(Attach at, UfoCourse course, SoundsTable& sounds);

  Vec2 initPosition() const { return course_.init; }
  // Takes the character in behind its hull, keeping its place on screen.
  void takeAboard(Avatar& character);

  // Each calls `done` at its end. The hum that starts with the beam goes on after it.
  void arrive(Callback done);
  void showBeam(Callback done);
  void hideBeam(Callback done);

  void tilt(double degrees, Ms time, Ms delay = {}, Callback done = {});

 private:
  void runLights();
  void flicker(std::span<const double> alphas, Ms delay, Callback done);

  UfoCourse course_;
  SoundsTable& sounds_;
  Ref<Node> beam_;
  std::vector<Ref<Node>> lights_;  // from left to right
};

// What both of the UFO's scenes do with the character.

// It is happy, looks up at where the UFO is, and no longer answers to chance or to touch.
void captivate(Avatar& character);
// It is startled by the beam and then delighted.
void marvel(Avatar& character);

}  // namespace bw
