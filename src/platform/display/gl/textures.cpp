/*
 * Makes textures on demand and decides how long they are kept. Those of pictures and surfaces are
 * stored in the picture or surface itself, while the soft dot and the layers are held here. Layers
 * are handed out in order during a frame, and endFrame() starts the order anew, so that frames
 * asking for the same sizes in the same order reuse the same textures.
 */
#include "platform/display/gl/textures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/display/gl/texture.h"
#include "platform/display/pictures.h"
#include "platform/display/surface.h"

namespace bw::gl {
namespace {

bool fitsTexture(Size size) {
  return std::max(size.width, size.height) <= Texture::maxSide();
}

bool hasSize(const std::shared_ptr<Texture>& texture, int width, int height) {
  return texture && texture->width() == width && texture->height() == height;
}

Bitmap drawSoftDot() {
  constexpr int kSide = 64;
  constexpr double kRadius = kSide / 2.0;
  Bitmap dot = Bitmap::blank(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Falls from 1 at the centre to 0 at the rim, measured at pixel centres; the corners beyond
      // the rim are held at 0.
      const double inwards = std::max(1 - std::hypot(x + 0.5 - kRadius, y + 0.5 - kRadius) / kRadius, 0.0);
      // Eases both ends of the fall: halfway out gives 0.25 * 2 = 0.5, stored as 127. Equal
      // channels make white with premultiplied alpha.
      std::fill_n(dot.at(x, y), 4, static_cast<std::uint8_t>(255 * inwards * inwards * (3 - 2 * inwards)));
    }
  }
  return dot;
}

}  // namespace

std::shared_ptr<Texture> Textures::of(const Picture& picture) {
  if (picture.texture || picture.file.empty()) return picture.texture;

  // Judged by the file's header first: a download may declare a size that would exhaust the memory.
  const std::optional<Size> size = readPictureSize(picture.file);
  const std::optional<Bitmap> bitmap = size && fitsTexture(*size) ? Bitmap::load(picture.file) : std::nullopt;
  if (!bitmap) log_.missingAsset(picture.file);
  // The transparent pixel is remembered like a real picture, so later calls return above and
  // neither read the file nor report it again.
  picture.texture = bitmap ? std::make_shared<Texture>(*bitmap) : std::make_shared<Texture>(Bitmap::blank(1, 1));
  return picture.texture;
}

std::shared_ptr<Texture> Textures::of(const Surface& surface) {
  const Bitmap& pixels = surface.pixels();
  Surface::Upload& upload = surface.upload;
  // Marks the upload as current and tells whether it was already. A null texture is remembered
  // too, so a surface that does not fit is not tried again until it is marked as changed.
  if (std::exchange(upload.isCurrent, true)) return upload.texture;

  if (pixels.empty() || !fitsTexture({1.0 * pixels.width, 1.0 * pixels.height})) {
    upload.texture = nullptr;
  } else if (hasSize(upload.texture, pixels.width, pixels.height)) {
    // Writing into the same texture spares a new one when just the pixels changed.
    upload.texture->write(pixels);
  } else {
    upload.texture = std::make_shared<Texture>(pixels);
  }
  surface.uploaded();
  return upload.texture;
}

const std::shared_ptr<Texture>& Textures::softDot() {
  if (!softDot_) softDot_ = std::make_shared<Texture>(drawSoftDot());
  return softDot_;
}

std::shared_ptr<Texture> Textures::layer(int width, int height) {
  if (layersInUse_ == layers_.size()) layers_.emplace_back();
  std::shared_ptr<Texture>& layer = layers_[layersInUse_++];
  // A layer that is reused still holds its earlier drawing, and a new one has undefined content,
  // so the caller must clear it or draw over all of it.
  if (!hasSize(layer, width, height)) layer = std::make_shared<Texture>(width, height);
  return layer;
}

void Textures::endFrame() {
  // Resets the count and trims to what it was: with five layers of which three were used, the last
  // two are let go.
  layers_.resize(std::exchange(layersInUse_, 0));
}

}  // namespace bw::gl
