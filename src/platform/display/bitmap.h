#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bw {

// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), alpha premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // Fully transparent.
  static Bitmap blank(int width, int height);
  // From the native-endian premultiplied ARGB words that Cairo draws, `stride` bytes a row.
  static Bitmap fromArgb(const std::uint8_t* words, int width, int height, int stride);
  // Decodes a picture file; empty when it is missing or corrupt.
  static std::optional<Bitmap> load(const std::string& path);

  // For opaque pixels, such as a screenshot's: the alpha is written as it is.
  [[nodiscard]] bool savePng(const std::string& path) const;

  bool empty() const { return rgba.empty(); }
  std::uint8_t* at(int x, int y) { return &rgba[offset(x, y)]; }
  const std::uint8_t* at(int x, int y) const { return &rgba[offset(x, y)]; }

 private:
  std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};

}  // namespace bw
