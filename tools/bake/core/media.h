#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bw::bake {

// SVG elements without the enclosing <svg>. The kit's `Svg` is the pleasant way to make them.
struct Markup {
  std::string text;
};

// The size of a picture in full-resolution pixels, and where the drawing's point (0, 0) lies in it.
struct Canvas {
  int width = 0;
  int height = 0;
  double originX = 0;
  double originY = 0;
};

constexpr Canvas centred(int width, int height) {
  return {width, height, width / 2.0, height / 2.0};
}

// Samples from -1 to 1; the channels are interleaved.
struct Sound {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;
  bool loops = false;  // Plays round and round, its end running into its start.
};

struct Video {
  Canvas canvas;  // Width and height must be even.
  double seconds = 0;
  int framesPerSecond = 30;
  std::function<Markup(double seconds)> draw;
  std::function<Sound()> sound;  // Leave it empty for a silent video.
};

}  // namespace bw::bake
