#pragma once

#include <string>
#include <vector>

#include "bake/core/raster.h"

namespace bw::bake {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A picture without its transparent margins.
struct TrimmedFrame {
  std::string name;
  Raster kept;
  PixelRect source;  // Where `kept` starts in the whole picture, and the size of the whole picture.
};

struct PackedFrame {
  std::string name;
  PixelRect place;
  PixelRect source;
};

struct PackedSheet {
  Raster image;
  std::vector<PackedFrame> frames;  // In natural order of their names.
};

// Cuts and places fall on even pixels, so that the halved sheet holds the halved frames exactly.
TrimmedFrame trim(const std::string& name, const Raster& picture);

// Equal pictures share a place, and each is surrounded by copies of its edge pixels, so that filtering never
// reaches a neighbour. Throws when the frames do not fit the largest sheet.
PackedSheet pack(std::vector<TrimmedFrame> frames);

// The sheet's descriptor, in JSON.
std::string describe(const PackedSheet& sheet);

}  // namespace bw::bake
