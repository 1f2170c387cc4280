/*
 * Owns one OpenGL texture from construction to destruction and keeps track of its reduced copies.
 * write() replaces pixels and marks those copies stale, and bind() makes them again only when a
 * caller asks for shrunk sampling.
 */
#include "platform/display/gl/texture.h"

#include <GLES3/gl3.h>

#include "platform/display/bitmap.h"

namespace bw::gl {
namespace {

// Smaller copies would mix the neighbouring frames of a sheet into each other.
constexpr int kSmallestReduction = 2;

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height) {
  ++liveCount_;
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // Null reserves the storage without filling it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // OpenGL's default filter expects reduced copies, and without them the texture would count as
  // incomplete and could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Levels 0 to 2 are used: a side of 256 has copies of 128 and 64.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestReduction);
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
  write(bitmap);
}

Texture::~Texture() {
  --liveCount_;
  glDeleteTextures(1, &id_);
}

int Texture::maxSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}

void Texture::write(const Bitmap& bitmap, int x, int y) {
  // Binds on whichever unit is active, displacing the texture bound there. The bitmap must lie
  // wholly within the texture at (x, y), or OpenGL rejects the write.
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
  reductionsCurrent_ = false;
  markDrawn();
}

void Texture::bind(int unit, bool shrunk) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id_);
  // Made late, so that several writes in a row cost one reduction at most.
  if (shrunk && !reductionsCurrent_) {
    glGenerateMipmap(GL_TEXTURE_2D);
    reductionsCurrent_ = true;
  }
  // The filter belongs to the texture object and outlasts the binding, so it is set only when it
  // changes.
  if (shrunk != samplesReductions_) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    samplesReductions_ = shrunk;
  }
}

}  // namespace bw::gl
