/*
 * Builds the triangles for quads and shapes and appends them to the caller's vector, with places
 * already in pixels. Points are laid out in the node's own units and put through its `toPixels`
 * last. A quad becomes two triangles, or a bent grid when it waves. A shape becomes closed lines
 * from `Contours`, which are filled as a fan and joined into bands that fade to clear at the
 * edges. All tints are premultiplied by their opacity, as the pipeline's blending expects.
 */
#include "platform/display/gl/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/shapes.h"

namespace bw::gl {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

constexpr int kWaveCells = 20;
// An amplitude of 100 shifts a point by at most 3.5 units along each axis.
constexpr double kWaveUnitsPerAmplitude = 0.035;
constexpr double kWaveLength = 420;
constexpr Ms kWavePeriod = 2600ms;

// Reached at a radius of about 1363 pixels, beyond which the chords stray further from the arc. A
// line then has 4 * 49 = 196 points.
constexpr int kMaxCornerSteps = 48;
// With premultiplied tints, a blend towards all zeros fades colour and opacity together, for
// either blend mode.
constexpr Tint kClear{};

Vertex vertexAt(Vec2 pixel, Vec2 uv, const Tint& tint) {
  return {static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(uv.x), static_cast<float>(uv.y),
          tint};
}

Vec2 pointIn(const Bounds& bounds, Vec2 part) {
  return {std::lerp(bounds.xMin, bounds.xMax, part.x), std::lerp(bounds.yMin, bounds.yMax, part.y)};
}

// The corners go round.
void addCorners(std::vector<Vertex>& triangles, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

// The closed lines that run at a distance from a shape's edge. All have as many points, so any two join into a band.
class Contours {
 public:
  // Sizes may be negative, and a corner radius is cut to half the shorter side. `radius_` is
  // worked out from `half_`, so `half_` must stay declared before it.
  Contours(const Shape& shape, const Affine& toPixels)
      : half_{std::abs(shape.size().width) / 2, std::abs(shape.size().height) / 2},
        radius_(std::clamp(shape.cornerRadius, 0.0, std::min(half_.x, half_.y))),
        toPixels_(toPixels) {
    const Vec2 scale = scaleOf(toPixels);
    const bool thick = std::min(half_.x * scale.x, half_.y * scale.y) >= 1;
    const bool sharp = radius_ == 0 && shape.strokeWidth <= 0 && thick && isUpright(toPixels);
    // Half a pixel measured in units: 0.25 at a scale of 2. For a sharp shape it stays zero, so
    // every `halfPixels` offset in line() vanishes and the edge falls exactly where the rectangle
    // ends.
    if (!sharp) halfPixel_ = {0.5 / scale.x, 0.5 / scale.y};
    // Enough to keep each chord within a fifth of a pixel of its arc.
    const double steps = std::ceil(1.3 * std::sqrt(radius_ * std::max(scale.x, scale.y)));
    // A radius of 10 units at a scale of 2 gives ceil(1.3 * sqrt(20)) = 6 steps. A radius of 0
    // gives none, which leaves one point per corner.
    cornerSteps_ = static_cast<int>(std::min<double>(steps, kMaxCornerSteps));
  }

  // `units` outside the edge and then `halfPixels` further.
  std::vector<Vertex> line(double units, double halfPixels, const Tint& tint) const {
    const Vec2 out = Vec2{units, units} + halfPixel_ * halfPixels;
    // An inset larger than the shape stops at its centre instead of turning the line inside out.
    const Vec2 half{std::max(half_.x + out.x, 0.0), std::max(half_.y + out.y, 0.0)};
    // The radius changes by the same offset as the half size, so the arcs keep their centres. A
    // square corner stays square at any distance.
    const Vec2 radius = radius_ > 0 ? Vec2{std::max(radius_ + out.x, 0.0), std::max(radius_ + out.y, 0.0)} : Vec2{0, 0};

    std::vector<Vertex> points;
    int quarter = 0;
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
      const Vec2 centre{side.x * (half.x - radius.x), side.y * (half.y - radius.y)};
      for (int step = 0; step <= cornerSteps_; ++step) {
        // The divisor is at least 1, so that a corner without steps does not divide zero by zero.
        // With 6 steps, step 3 of quarter 1 lies at 1.5 * 90 = 135 degrees.
        const double angle = (quarter + step / std::max(1.0, 1.0 * cornerSteps_)) * kFullTurn / 4;
        const Vec2 point = centre + Vec2{radius.x * std::cos(angle), radius.y * std::sin(angle)};
        points.push_back(vertexAt(toPixels_.apply(point), {}, tint));
      }
      ++quarter;
    }
    return points;
  }

  bool isFeathered() const { return halfPixel_ != Vec2{}; }

 private:
  Vec2 half_;
  double radius_;
  Affine toPixels_;
  Vec2 halfPixel_;
  int cornerSteps_ = 0;
};

// A fan from the first point covers the inside only because these lines are convex.
void addInside(std::vector<Vertex>& triangles, const std::vector<Vertex>& line) {
  for (std::size_t i = 2; i < line.size(); ++i) triangles.insert(triangles.end(), {line[0], line[i - 1], line[i]});
}

void addBand(std::vector<Vertex>& triangles, const std::vector<Vertex>& inner, const std::vector<Vertex>& outer) {
  // Starting `before` at the last point closes the ring. `outer` is read by the indices of
  // `inner`, so both need the same number of points.
  for (std::size_t i = 0, before = inner.size() - 1; i < inner.size(); before = i++) {
    addCorners(triangles, inner[before], outer[before], outer[i], inner[i]);
  }
}

}  // namespace

// An added colour keeps its channels but gets an alpha of 0, so blending leaves all of what lies
// beneath. White at opacity 0.5 under an `alpha` of 0.5 gives 0.25 in each channel, and an alpha
// of 0.25 or, when added, 0.
Tint tintOf(const Color& color, double alpha, BlendMode blend) {
  const double opacity = std::clamp(color.a, 0.0, 1.0) * alpha;
  const auto channel = [opacity](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0) * opacity); };
  return {channel(color.r), channel(color.g), channel(color.b), blend == BlendMode::add ? 0 : channel(1)};
}

Vec2 scaleOf(const Affine& toPixels) {
  return {Vec2{toPixels.a, toPixels.b}.length(), Vec2{toPixels.c, toPixels.d}.length()};
}

// Mirroring and scaling pass, but a quarter turn does not, as it moves the whole scale into `b`
// and `c`.
bool isUpright(const Affine& toPixels) {
  constexpr double kRounding = 1e-9;
  return std::abs(toPixels.b) + std::abs(toPixels.c) < kRounding;
}

void addQuad(std::vector<Vertex>& triangles, const Quad& quad) {
  const auto corner = [&quad](Vec2 part) {
    return vertexAt(quad.toPixels.apply(pointIn(quad.rectangle, part)), pointIn(quad.uv, part), quad.tint);
  };
  addCorners(triangles, corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

void addWavingQuad(std::vector<Vertex>& triangles, const Quad& quad, double amplitude, Ms time) {
  // The phase follows the place in units, not the share of the quad, so the wavelength does not
  // depend on the quad's size. After a whole period the ripple is back where it was.
  const auto sway = [&](double along) {
    return amplitude * kWaveUnitsPerAmplitude * std::sin((along / kWaveLength + time / kWavePeriod) * kFullTurn);
  };
  const auto corner = [&](int column, int row) {
    const Vec2 part{1.0 * column / kWaveCells, 1.0 * row / kWaveCells};
    const Vec2 rest = pointIn(quad.rectangle, part);
    // Cells that touch work out their common corner from the same column and row, so no gaps open
    // between them. The outer edge sways too, while the uv stays at its place of rest.
    return vertexAt(quad.toPixels.apply(rest + Vec2{sway(rest.y), sway(rest.x)}), pointIn(quad.uv, part), quad.tint);
  };
  for (int row = 0; row < kWaveCells; ++row) {
    for (int column = 0; column < kWaveCells; ++column) {
      addCorners(triangles, corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                 corner(column, row + 1));
    }
  }
}

void addShape(std::vector<Vertex>& triangles, const Shape& shape, const Affine& toPixels, double alpha) {
  const Contours contours(shape, toPixels);
  // Without the size check, feathering would still draw a shape of no height as a line about a
  // pixel thick.
  if (shape.fill.a > 0 && shape.size().width != 0 && shape.size().height != 0) {
    // The fade runs from half a pixel inside the edge to half a pixel outside, so the edge itself
    // lies at half strength.
    const std::vector<Vertex> solid = contours.line(0, -1, tintOf(shape.fill, alpha, shape.blendMode));
    addInside(triangles, solid);
    if (contours.isFeathered()) addBand(triangles, solid, contours.line(0, 1, kClear));
  }
  if (shape.strokeWidth <= 0 || shape.stroke.a <= 0) return;

  // A stroke thinner than a pixel is drawn a pixel wide, and fainter.
  const Vec2 scale = scaleOf(toPixels);
  // At a scale of 1, a stroke of 0.5 gets a width of 1 and half its alpha. Both full-strength
  // lines then meet on the edge, and the two fading bands alone make up the stroke.
  const double width = std::max(shape.strokeWidth, 1 / std::min(scale.x, scale.y));
  const Tint tint = tintOf(shape.stroke, alpha * shape.strokeWidth / width, shape.blendMode);
  const std::vector<Vertex> inner = contours.line(-width / 2, 1, tint);
  const std::vector<Vertex> outer = contours.line(width / 2, -1, tint);
  addBand(triangles, contours.line(-width / 2, -1, kClear), inner);
  addBand(triangles, inner, outer);
  addBand(triangles, outer, contours.line(width / 2, 1, kClear));
}

}  // namespace bw::gl
