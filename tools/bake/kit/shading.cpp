/*
 * Gives shapes their shaded look by laying translucent and gradient-filled pieces over each other,
 * from the body up to the highlight. Most sizes are parts of the shape's bounds or radius, so the
 * look holds at any scale.
 */
#include "bake/kit/shading.h"

#include <algorithm>

namespace bw::bake {

Paint lit(Color color, double light, double dark) {
  return radial({{0, color.lighter(light)}, {0.55, color}, {1, color.darker(dark)}}, {0.32, 0.22}, 0.95);
}

Svg rim(const Shape& shape, Point offset, Color color) {
  return shape.fill(color).without(shape.moved(offset));
}

Svg shaded(const Shape& shape, Color color, const Shading& shading) {
  const Bounds bounds = shape.bounds();
  const double side = std::min(bounds.width, bounds.height);
  Svg body = shape.fill(lit(color, shading.light, shading.dark)) + shading.markings.clipped(shape);
  // With a shorter side of 100 and a shade of 0.1 the copy moves by (-2.5, -10), which leaves a
  // strip along the bottom and a thinner one on the right.
  if (shading.shade > 0) body += rim(shape, Point(-0.25, -1) * (side * shading.shade), color.darker(0.55).alpha(0.3));
  if (shading.shine > 0) {
    const Point spot = bounds.at(0.29, 0.2);
    body += ellipse(spot, side * 0.12, side * 0.06).rotated(-32, spot).fill(kWhite.alpha(shading.shine)).clipped(shape);
  }
  return body;
}

Svg glow(Point centre, double radius, Color color) {
  return circle(centre, radius)
      .fill(radial({{0, color}, {0.35, color.alpha(0.55)}, {0.7, color.alpha(0.14)}, {1, color.alpha(0)}}));
}

Svg groundShadow(Point foot, double width) {
  // A gradient holds its first colour up to its first stop, so the inner half is even and only the
  // outer half fades.
  return ellipse(foot, width / 2, width / 14).fill(radial({{0.5, kInk.alpha(0.3)}, {1, kInk.alpha(0)}}));
}

Svg sparkle(Point centre, double radius, Color color) {
  return path("M0-1Q.14-.14 1 0Q.14 .14 0 1Q-.14 .14-1 0Q-.14-.14 0-1Z").scaled(radius).moved(centre).fill(color);
}

Svg drawEye(const Eye& eye) {
  const double r = eye.radius;
  const Shape ball = circle({}, r);
  const double pupil = r * eye.pupil;
  // With a radius of 20 the pupil is 11 and moves up to 7.65 each way, so a look straight to one
  // side keeps it inside the ball.
  const Point gaze = eye.look * ((r - pupil) * 0.85);
  Svg inside = circle(gaze, pupil).fill(kInk) + circle(gaze + Point(-0.32, -0.36) * pupil, pupil * 0.34).fill(kWhite);
  // The lid's lower edge is at r * (2.05 * closed - 1): the top of the ball at 0, just past its
  // middle at 0.5 and just below it at 1.
  if (eye.closed > 0) inside += ellipse({0, r * (2.05 * eye.closed - 3)}, r * 2.2, r * 2).fill(eye.lid);
  Svg drawn = eye.closed >= 1 ? ball.fill(eye.lid) : ball.fill(vertical(kWhite, 0xe4defa)) + inside.clipped(ball);
  if (eye.closed > 0.85) drawn += arc({0, -r * 0.6}, r, 45, 135).stroke(kInk, r * 0.18);
  return drawn.moved(eye.centre);
}

}  // namespace bw::bake
