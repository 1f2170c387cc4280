#pragma once

#include <string>
#include <vector>

#include "bake/kit/color.h"

namespace bw::bake {

struct Stop {
  double at = 0;  // 0 to 1 along the gradient.
  Color color;
};

// What a shape is filled or stroked with: a colour or a gradient.
class Paint {
 public:
  Paint(Color color);
  Paint(int hex) : Paint(Color(hex)) {}
  Paint(const std::string& element, const std::string& attributes, const std::vector<Stop>& stops);

  const std::string& definition() const { return definition_; }
  const std::string& value() const { return value_; }

 private:
  std::string definition_;
  std::string value_;
};

// These span the shape's bounding box: (0, 0) is its top left and (1, 1) its bottom right. A level or upright line
// has no box, so stroke it with one of the next group.
Paint vertical(Color top, Color bottom);
Paint horizontal(Color left, Color right);
Paint linear(const std::vector<Stop>& stops, Point from = {0, 0}, Point to = {0, 1});
Paint radial(const std::vector<Stop>& stops, Point centre = {0.5, 0.5}, double radius = 0.5);

// These are placed in the drawing's pixels, so that several shapes can share one.
Paint linearAt(const std::vector<Stop>& stops, Point from, Point to);
Paint radialAt(const std::vector<Stop>& stops, Point centre, double radius);

}  // namespace bw::bake
