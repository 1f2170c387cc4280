#pragma once

#include <memory>
#include <unordered_map>

#include "platform/core/geometry.h"

namespace bw {
class TextLayout;
struct Bitmap;
}  // namespace bw

namespace bw::gl {

class Texture;

// Keeps the pixels of texts, each at the scale at which it is shown, together on one texture so that a screen of
// labels is one draw call. When the texture is full it starts a new one, and the texts still in use move there.
class TextAtlas {
 public:
  struct Lettering {
    // Null when the text has nothing to show.
    std::shared_ptr<Texture> texture;
    Bounds uv;
    // In content units from the top left of the text's box.
    Bounds rectangle;
    double pixelsPerUnit = 0;
  };

  // The glyphs are drawn in `glyphs`, which only a text with colour glyphs needs: the others are tinted.
  Lettering lettering(const std::shared_ptr<const TextLayout>& layout, double pixelsPerUnit, Color glyphs = {});
  // Forgets the texts that are gone.
  void sweep();

 private:
  struct Entry {
    // Also keeps the address, which is the key, from being given to another layout.
    std::weak_ptr<const TextLayout> layout;
    Lettering lettering;
    double lastWanted = 0;
    Color glyphs;
  };

  Lettering render(const TextLayout& layout, double pixelsPerUnit, Color glyphs);
  void store(const Bitmap& bitmap, Lettering& lettering);
  void startPage();

  std::unordered_map<const TextLayout*, Entry> entries_;
  std::shared_ptr<Texture> page_;
  // The page fills in rows, from the top left.
  int nextX_ = 0;
  int rowTop_ = 0;
  int rowHeight_ = 0;
};

}  // namespace bw::gl
