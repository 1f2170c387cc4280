#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/display/node.h"

namespace bw {

// Each particle draws its own value from `low` to `high`.
struct Spread {
  double low = 0;
  double high = 0;
};

// What an emitter's JSON file holds: one object whose keys are the names below, all optional. A Spread is written as a
// number or as [low, high], a Vec2 as [x, y]. Lengths are content units, times milliseconds, rates are per second,
// angles are degrees clockwise from straight up.
//
//   {"picture": "spark.png", "blend": "add", "rate": 20, "life": [600, 900], "speed": [40, 90], "gravity": [0, 200],
//    "startSize": [20, 40], "endSize": 0, "colors": [[1, 1, 1, 0], [1, 0.9, 0.4, 1], [1, 0.5, 0.2, 0]]}
struct EmitterDef {
  // In the file's own folder, drawn square. Without one a particle is a soft white dot.
  std::string picture;
  // "normal" or "add".
  BlendMode blend = BlendMode::normal;

  double rate = 0;
  // Born together at every start.
  int burst = 0;
  // The emitter stops by itself after this long.
  std::optional<Ms> duration;
  int maxParticles = 300;
  Spread life{1000, 1000};

  // A particle is born anywhere in a rectangle of this size around the emitter, moved by `radius` in its `direction`,
  // and flies on that way. A negative speed from a radius therefore falls inwards.
  Vec2 area;
  Spread radius;
  Spread direction{0, 360};
  Spread speed;
  Vec2 gravity;
  // Away from the emitter.
  Spread radialAcceleration;
  // The angle by which a particle circles the emitter each second.
  Spread swirl;

  Spread startSize{32, 32};
  // Absent: as at the start.
  std::optional<Spread> endSize;
  Spread rotation;
  Spread spin;
  // Each [r, g, b, a] from 0 to 1, spaced evenly over a particle's life.
  std::vector<Color> colors{Color{}};

  // Nothing when the text is not such an object, has an unknown key, or has a value of the wrong form.
  static std::optional<EmitterDef> parse(const std::string& json);
};

}  // namespace bw
