/*
 * Makes bitmaps from nothing, from Cairo's drawings or from picture files, and writes them out as
 * PNG. Loading passes through SDL twice, once to decode and once to reach RGBA byte order, then
 * packs the rows without gaps and premultiplies them. The other two ways in need no
 * premultiplying: a blank is all zero, and Cairo's words come premultiplied.
 */
#include "platform/display/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace bw {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void premultiply(Bitmap& bitmap) {
  for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
    std::uint8_t* pixel = &bitmap.rgba[i];
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest step: 201 at alpha 128 makes 25728, and 25855 / 255 gives
    // 101 where plain division would give 100.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
}

}  // namespace

Bitmap Bitmap::blank(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

Bitmap Bitmap::fromArgb(const std::uint8_t* words, int width, int height, int stride) {
  Bitmap bitmap = blank(width, height);
  if (bitmap.empty()) return bitmap;
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, words, stride, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(),
                    width * 4);
  return bitmap;
}

std::optional<Bitmap> Bitmap::load(const std::string& path) {
  const SurfacePtr decoded(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!decoded) return std::nullopt;
  const SurfacePtr surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface) return std::nullopt;

  Bitmap bitmap = blank(surface->w, surface->h);
  if (bitmap.empty()) return std::nullopt;
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  // SDL may pad its rows, so the source moves on by `pitch` while the copy is packed at width * 4
  // bytes.
  for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
    std::memcpy(bitmap.at(0, y), row, static_cast<std::size_t>(bitmap.width) * 4);
  }
  premultiply(bitmap);
  return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
  // The surface only borrows the pixels, and saving does not change them.
  auto* pixels = const_cast<std::uint8_t*>(rgba.data());
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace bw
