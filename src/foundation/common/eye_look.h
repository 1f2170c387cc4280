#pragma once

#include <optional>
#include <vector>

#include "foundation/common/gaze.h"

namespace bw {

struct IrisDef {
  Ref<Node> iris;
  // Of the eye white.
  double whiteRadius = 0;
};

struct EyesDef {
  // Each rests where it stands now. The first one gives the direction for all and tilts the head.
  std::vector<IrisDef> irises;
  double minDistForEdge = 300;
  TiltingHead headToRotate;
};

// What is absent stays as it is.
struct IrisProperties {
  // Of the eye white.
  std::optional<double> radius;
  std::optional<double> neutralX, neutralY;
  // Limits for the iris's centre, as a lid sets them.
  std::optional<double> minY, maxY;
  // An absent limit is lifted instead of kept.
  bool minYApplyNil = false;
  bool maxYApplyNil = false;
};

// Moves irises within their eye whites. Points to look at are in the coordinates of the irises' parent.
class EyeLook final : public Gaze {
 public:
  EyeLook(Node& eyeGroup, const EyesDef& def);

  // Also stops the irises.
  void cancelLookTimers() override;
  // Of one iris, or of all.
  void updateIrisProperties(const IrisProperties& props, const Node* only = nullptr);

 private:
  struct Iris {
    Ref<Node> node;
    // How far its centre may go from `neutral`.
    double travel = 1;
    Vec2 neutral;
    std::optional<double> minY, maxY;
    // Where its running move ends.
    std::optional<double> lookTargetY;

    double limited(double y) const;
    void update(const IrisProperties& props);
    void moveTo(Vec2 goal);
  };

  const Node* frame() const override;
  Vec2 viewpoint() const override { return irises_.front().neutral; }
  void aim(Bearing target) override;

  std::vector<Iris> irises_;
};

}  // namespace bw
