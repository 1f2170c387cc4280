#pragma once

#include <initializer_list>
#include <string>

#include "bake/core/media.h"
#include "bake/kit/paint.h"

namespace bw::bake {

class Shape;

// A piece of a drawing. It is a value: `a + b` draws b over a, and each method returns a changed copy.
class Svg : public Markup {
 public:
  Svg() = default;
  // From SVG elements written by hand.
  explicit Svg(std::string elements) : Markup{std::move(elements)} {}

  Svg& operator+=(const Svg& above);

  Svg moved(double dx, double dy) const;
  Svg moved(Point by) const { return moved(by.x, by.y); }
  Svg scaled(double factor) const { return scaled(factor, factor); }
  Svg scaled(double across, double down, Point about = {}) const;
  Svg rotated(double degrees, Point about = {}) const;
  // Leans the top to the right.
  Svg leaned(double degrees, Point about = {}) const;
  Svg mirrored(double axisX = 0) const { return scaled(-1, 1, {axisX, 0}); }
  // This and its mirror image.
  Svg paired(double axisX = 0) const;

  Svg faded(double opacity) const;
  Svg clipped(const Shape& inside) const;
  // Shows where `mask` is white.
  Svg masked(const Svg& mask) const;
  // With `hole` cut away.
  Svg without(const Shape& hole) const;
  // Slow; a gradient or `glow` often does as well.
  Svg blurred(double radius) const;
  // Each colour moved by `amount` towards `color`: haze for distance, or with 1 a silhouette.
  Svg washed(Color color, double amount) const;

 private:
  Svg grouped(const std::string& attributes, const std::string& definition = {}) const;
  Svg transformed(const std::string& transform, Point about) const;
};

Svg operator+(Svg below, const Svg& above);

// Bold lettering in the game's font, centred on `baseline`.
Svg lettering(const std::string& words, Point baseline, double size, const Paint& paint);

}  // namespace bw::bake
