#pragma once

#include <optional>
#include <vector>

#include "level/play/backgrounds/sky_layer.h"

namespace bw {

// Pictures scattered along the chapter, behind every few levels. Those of the last level come by again and again
// while the UFO climbs.
class FarObjects : public SkyLayer {
 public:
  using SkyLayer::SkyLayer;

  void updateEnterFrame(int frame) override;

 protected:
  // The levels before the last that get something: at least `leastGap` apart, and at most two more.
  std::vector<int> chooseLevels(int startLevel, int leastGap) const;
  Node& place(std::string_view name, int levelNum, Vec2 point);
  // Out of sight until the climb begins.
  Vec2 belowScreen() const;

 private:
  void bringBackAbove(Node& object);

  std::vector<Ref<Node>> rising_;
};

class Planets : public FarObjects {
 public:
  Planets(Attach at, const SkyContext& context, int startLevel);

 private:
  struct Placed {
    std::string_view name;
    int levelNum = 0;
    double x = 0;
  };

  void addPlanet(int levelNum, Vec2 point);
  double lastLevelX() const;

  std::vector<std::string_view> names_;
  std::optional<Placed> previous_;
};

class Constellations : public FarObjects {
 public:
  Constellations(Attach at, const SkyContext& context, int startLevel);
};

}  // namespace bw
