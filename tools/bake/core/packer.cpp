/*
 * Cuts the clear margins off frames, packs what is left onto the smallest sheet that holds it, and
 * describes the sheet in JSON. The sheet is built from pointers to the distinct pictures, tallest
 * first; cells are placed, painted and matched to frames by that one order. Cell sizes are rounded
 * up to even before placing, so a cell that starts where another ends also starts on an even
 * pixel.
 */
#include "bake/core/packer.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace bw::bake {
namespace {

constexpr int kSmallestSide = 256;
constexpr int kLargestSide = 2048;
// Each is one pixel of the halved sheet. The clear margin keeps the edges of a turned sprite smooth.
constexpr int kClearMargin = 2;
constexpr int kPadding = 2;

int evenBelow(int value) {
  return value & ~1;
}

int evenAbove(int value) {
  return evenBelow(value + 1);
}

// A key that sorts "block_9" before "block_10".
std::string naturalKey(const std::string& name) {
  // Zeros bring each run of digits to 20 places, so that text order becomes number order: nineteen
  // zeros and a 9 sort before eighteen zeros and "10". Longer runs are copied as they are.
  constexpr std::size_t kNumberWidth = 20;
  std::string key;
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t digits = std::min(name.find_first_not_of("0123456789", at), name.size()) - at;
    if (digits > 0) key.append(kNumberWidth - std::min(digits, kNumberWidth), '0');
    key.append(name, at, std::max<std::size_t>(digits, 1));
    at += std::max<std::size_t>(digits, 1);
  }
  // "a1" and "a01" pad to the same key, so the name itself, behind a separator, decides between
  // them.
  return key + '\0' + name;
}

int rightOf(const PixelRect& rect) {
  return rect.x + rect.width;
}

int bottomOf(const PixelRect& rect) {
  return rect.y + rect.height;
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && rightOf(inner) <= rightOf(outer) &&
         bottomOf(inner) <= bottomOf(outer);
}

// The empty part of a sheet, kept as all of its largest rectangles.
class FreeSpace {
 public:
  FreeSpace(int width, int height) : free_{{0, 0, width, height}} {}

  // Takes the topmost, then leftmost, place of that size.
  std::optional<PixelRect> take(int width, int height) {
    std::optional<PixelRect> best;
    for (const PixelRect& room : free_) {
      if (room.width < width || room.height < height) continue;
      if (!best || std::pair(room.y, room.x) < std::pair(best->y, best->x)) best = {room.x, room.y, width, height};
    }
    if (best) cutOut(*best);
    return best;
  }

 private:
  // Each free rectangle that overlaps the used one gives way to at most four pieces, one on each
  // side of it. Taking 40 by 30 from the corner of 100 by 100 leaves {40, 0, 60, 100} and {0, 30,
  // 100, 70}. These overlap, so a later cut may hit several rectangles at once.
  void cutOut(const PixelRect& used) {
    std::vector<PixelRect> pieces;
    std::erase_if(free_, [&](const PixelRect& room) {
      if (used.x >= rightOf(room) || rightOf(used) <= room.x || used.y >= bottomOf(room) || bottomOf(used) <= room.y) {
        return false;
      }
      pieces.push_back({room.x, room.y, used.x - room.x, room.height});
      pieces.push_back({room.x, room.y, room.width, used.y - room.y});
      pieces.push_back({rightOf(used), room.y, rightOf(room) - rightOf(used), room.height});
      pieces.push_back({room.x, bottomOf(used), room.width, bottomOf(room) - bottomOf(used)});
      return true;
    });
    for (const PixelRect& piece : pieces) {
      if (piece.width <= 0 || piece.height <= 0) continue;
      // A piece inside another free rectangle offers no new place, and a free rectangle inside the
      // piece is no longer one of the largest.
      if (std::any_of(free_.begin(), free_.end(), [&](const PixelRect& room) { return contains(room, piece); }))
        continue;
      std::erase_if(free_, [&](const PixelRect& room) { return contains(piece, room); });
      free_.push_back(piece);
    }
  }

  std::vector<PixelRect> free_;
};

int padded(int side) {
  return evenAbove(side) + 2 * kPadding;
}

struct Layout {
  int width = 0;
  int height = 0;
  std::vector<PixelRect> cells;  // One for each picture, padding included.
};

std::optional<Layout> tryLayout(const std::vector<const Raster*>& pictures, int width, int height) {
  Layout layout{width, height};
  // Padding may hang over the sheet's border, where clamping does its work.
  FreeSpace space(width + 2 * kPadding, height + 2 * kPadding);
  for (const Raster* picture : pictures) {
    const auto cell = space.take(padded(picture->width), padded(picture->height));
    if (!cell) return std::nullopt;
    // The space begins 2 pixels outside the sheet: a cell taken at (0, 0) moves to (-2, -2), and
    // its picture starts in the sheet's corner.
    layout.cells.push_back({cell->x - kPadding, cell->y - kPadding, cell->width, cell->height});
  }
  return layout;
}

Layout smallestLayout(const std::vector<const Raster*>& pictures) {
  constexpr int kLargestArea = kLargestSide * kLargestSide;
  // Areas double, and within one area the narrowest sheet comes first: 256 by 512 is tried before
  // 512 by 256. Both sides stay powers of two.
  for (int area = kSmallestSide * kSmallestSide; area <= kLargestArea; area *= 2) {
    for (int width = kSmallestSide; width <= kLargestSide; width *= 2) {
      const int height = area / width;
      if (height < kSmallestSide || height > kLargestSide) continue;
      if (auto layout = tryLayout(pictures, width, height)) return *layout;
    }
  }
  // The sum includes padding but not the gaps between cells, so the message can report less than
  // 100%.
  double needed = 0;
  for (const Raster* picture : pictures) needed += padded(picture->width) * padded(picture->height);
  throw std::runtime_error("the frames do not fit 2048 by 2048 pixels; their area is " +
                           std::to_string(static_cast<int>(100 * needed / kLargestArea)) + "% of that");
}

void paintCell(Raster& sheet, const PixelRect& cell, const Raster& picture) {
  // Parts of the cell beyond the sheet are skipped. Clamping sends padding to the nearest row or
  // column of the picture, which must have at least one pixel.
  for (int y = std::max(cell.y, 0); y < std::min(bottomOf(cell), sheet.height); ++y) {
    const int row = std::clamp(y - cell.y - kPadding, 0, picture.height - 1);
    for (int x = std::max(cell.x, 0); x < std::min(rightOf(cell), sheet.width); ++x) {
      sheet.at(x, y) = picture.at(std::clamp(x - cell.x - kPadding, 0, picture.width - 1), row);
    }
  }
}

PixelRect inkBounds(const Raster& picture) {
  int left = picture.width;
  int top = picture.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

}  // namespace

TrimmedFrame trim(const std::string& name, const Raster& picture) {
  // Ink from x = 7 up to 20 is kept from 4 (7 - 2 = 5, made even) up to 22, or to the picture's
  // end if that comes sooner. A picture without ink keeps a clear corner of at most 2 by 2 pixels.
  const PixelRect ink = inkBounds(picture);
  const int left = evenBelow(std::max(ink.x - kClearMargin, 0));
  const int top = evenBelow(std::max(ink.y - kClearMargin, 0));
  Raster kept(std::min(evenAbove(rightOf(ink) + kClearMargin), picture.width) - left,
              std::min(evenAbove(bottomOf(ink) + kClearMargin), picture.height) - top);
  for (int y = 0; y < kept.height; ++y) {
    for (int x = 0; x < kept.width; ++x) kept.at(x, y) = picture.at(left + x, top + y);
  }
  return {name, std::move(kept), {left, top, picture.width, picture.height}};
}

PackedSheet pack(std::vector<TrimmedFrame> frames) {
  std::sort(frames.begin(), frames.end(),
            [](const TrimmedFrame& a, const TrimmedFrame& b) { return naturalKey(a.name) < naturalKey(b.name); });
  // These point into `frames`, which must not be sorted or resized from here on.
  std::vector<const Raster*> pictures;
  const auto find = [&](const Raster& picture) {
    return std::find_if(pictures.begin(), pictures.end(), [&](const Raster* other) { return *other == picture; });
  };
  for (const TrimmedFrame& frame : frames) {
    if (find(frame.kept) == pictures.end()) pictures.push_back(&frame.kept);
  }
  // Being stable, the sort leaves pictures of one size in the order of their names.
  std::stable_sort(pictures.begin(), pictures.end(), [](const Raster* a, const Raster* b) {
    return std::pair(a->height, a->width) > std::pair(b->height, b->width);
  });

  const Layout layout = smallestLayout(pictures);
  PackedSheet sheet{.image = Raster(layout.width, layout.height)};
  for (std::size_t i = 0; i < pictures.size(); ++i) paintCell(sheet.image, layout.cells[i], *pictures[i]);
  for (const TrimmedFrame& frame : frames) {
    // The search goes by content, so a frame whose picture was a duplicate finds the cell of its
    // equal.
    const PixelRect& cell = layout.cells[find(frame.kept) - pictures.begin()];
    sheet.frames.push_back(
        {frame.name, {cell.x + kPadding, cell.y + kPadding, frame.kept.width, frame.kept.height}, frame.source});
  }
  return sheet;
}

std::string describe(const PackedSheet& sheet) {
  using Json = nlohmann::ordered_json;
  Json frames = Json::array();
  for (const auto& [name, place, source] : sheet.frames) {
    Json frame{{"name", name}, {"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}};
    // An uncut frame starts at (0, 0) and has its source's size, so the source fields would add
    // nothing.
    if (place.width != source.width || place.height != source.height) {
      frame.update(Json{{"sourceX", source.x},
                        {"sourceY", source.y},
                        {"sourceWidth", source.width},
                        {"sourceHeight", source.height}});
    }
    frames.push_back(frame);
  }
  return Json{{"sheetContentWidth", sheet.image.width}, {"sheetContentHeight", sheet.image.height}, {"frames", frames}}
      .dump();
}

}  // namespace bw::bake
