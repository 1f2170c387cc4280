#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/core/media.h"

namespace bw::bake {

// Pixels as 0xAARRGGBB with premultiplied alpha, row by row.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Raster() = default;
  Raster(int columns, int rows) : width(columns), height(rows), pixels(columns * rows) {}

  std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
  bool operator==(const Raster&) const = default;
};

std::string svgDocument(Canvas canvas, const Markup& markup);
Raster rasterise(const std::string& document);

// Each pixel of the result is the mean of four.
Raster halved(const Raster& raster);

// With straight alpha.
void writePng(const Raster& raster, const std::string& file);
// Over black.
void writeJpeg(const Raster& raster, const std::string& file);

}  // namespace bw::bake
