/*
 * Lays the chosen frames of a packed sheet out in a grid, each at its untrimmed size or shrunk to
 * fit, under its name. The writer picks the frames from the JSON descriptor, sizes the grid and
 * moves the origin to each cell in turn. The label has to be drawn before the frame, because
 * drawing the frame scales and shifts the page's matrix and leaves it so until the next cell
 * resets it.
 */
#include "bake/core/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bake/core/files.h"

namespace bw::bake {
namespace {

using Json = nlohmann::json;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr int kPageWidth = 1800;
constexpr int kSmallestCell = 120;
constexpr int kGap = 6;
constexpr int kLabelHeight = 16;
constexpr double kLetterWidth = 6.2;

// A side that the descriptor leaves out counts as 0 and so never decides the result.
int longestSide(const std::vector<Json>& frames) {
  int longest = 0;
  for (const Json& frame : frames) {
    for (const char* side : {"width", "height", "sourceWidth", "sourceHeight"}) {
      longest = std::max(longest, frame.value(side, 0));
    }
  }
  return longest;
}

void drawFrame(cairo_t* page, cairo_surface_t* image, const Json& frame, double side) {
  const double width = frame["width"];
  const double height = frame["height"];
  const double wholeWidth = frame.value("sourceWidth", width);
  const double wholeHeight = frame.value("sourceHeight", height);
  // Shrinks but never enlarges: with a side of 194, a frame of 388 by 100 is drawn at 0.5 and one
  // of 100 by 50 at 1.
  const double scale = std::min({1.0, side / wholeWidth, side / wholeHeight});
  cairo_scale(page, scale, scale);
  cairo_set_source_rgb(page, 0.33, 0.32, 0.45);
  cairo_rectangle(page, 0, 0, wholeWidth, wholeHeight);
  cairo_fill(page);
  cairo_translate(page, frame.value("sourceX", 0), frame.value("sourceY", 0));
  // Shifts the whole sheet so that the frame's corner in it lands on the origin; the rectangle
  // below then keeps the neighbouring frames out.
  cairo_set_source_surface(page, image, -frame["x"].get<double>(), -frame["y"].get<double>());
  cairo_rectangle(page, 0, 0, width, height);
  cairo_fill(page);
}

// Long names keep their end, which is what tells frames apart.
void drawLabel(cairo_t* page, const std::string& name, double width) {
  // A width of 114 holds 18 letters, so a name of 25 loses its first 7.
  const auto letters = std::min(name.size(), static_cast<std::size_t>(width / kLetterWidth));
  cairo_set_source_rgb(page, 1, 1, 1);
  cairo_set_font_size(page, 11);
  cairo_move_to(page, 0, -4);
  cairo_show_text(page, name.substr(name.size() - letters).c_str());
}

}  // namespace

void writeContactSheet(const std::string& sheet, const std::string& prefix, const std::string& file) {
  const Json descriptor = Json::parse(readFile(sheet + ".json"));
  std::vector<Json> frames;
  for (const Json& frame : descriptor.at("frames")) {
    if (frame["name"].get<std::string>().starts_with(prefix)) frames.push_back(frame);
  }
  if (frames.empty()) throw std::runtime_error("no frame's name starts with \"" + prefix + "\"");

  const int count = static_cast<int>(frames.size());
  const int columns = static_cast<int>(std::ceil(std::sqrt(count * 1.4)));
  // 100 frames make 12 columns, which caps a cell at 150 however large the frames are, so the page
  // stays within 1800 pixels plus one gap.
  const int cell = std::min(std::max(longestSide(frames) + kGap, kSmallestCell), kPageWidth / columns);
  const int rowHeight = cell + kLabelHeight;
  const Surface image(cairo_image_surface_create_from_png((sheet + ".png").c_str()), cairo_surface_destroy);
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cell + kGap,
                                                   (count + columns - 1) / columns * rowHeight),
                        cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> page(cairo_create(surface.get()), cairo_destroy);
  cairo_set_source_rgb(page.get(), 0.14, 0.13, 0.2);
  cairo_paint(page.get());
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    cairo_identity_matrix(page.get());
    cairo_translate(page.get(), kGap + i % columns * cell, kLabelHeight + row * rowHeight);
    drawLabel(page.get(), frames[i]["name"], cell - kGap);
    drawFrame(page.get(), image.get(), frames[i], cell - kGap);
  }
  if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace bw::bake
