/*
 * Turns SVG text into pixels, and pixels into PNG or JPEG files. Drawing goes straight into a
 * Raster, whose premultiplied pixels have the layout of cairo's ARGB32, and halving averages them
 * as they are. Alpha is dealt with only on writing: PNG needs it divided out, JPEG drops it.
 */
#include "bake/core/raster.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "bake/core/files.h"

namespace bw::bake {
namespace {

constexpr int kJpegQuality = 93;

// The message is copied first, because clearing the error frees it.
[[noreturn]] void fail(GError* error) {
  const std::string message = error ? error->message : "cannot draw the SVG";
  g_clear_error(&error);
  throw std::runtime_error(message);
}

std::uint32_t straightened(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  std::uint32_t result = alpha << 24;
  // Divides the alpha out, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
  // The cap keeps a channel larger than its alpha from spilling into the next one.
  for (const int shift : {0, 8, 16}) {
    result |= std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  }
  return result;
}

}  // namespace

std::string svgDocument(Canvas canvas, const Markup& markup) {
  const std::string width = std::to_string(canvas.width);
  const std::string height = std::to_string(canvas.height);
  // The viewBox starts at the negated origin, so that (0, 0) in the markup falls originX right of
  // and originY below the top left corner.
  return R"(<svg xmlns="http://www.w3.org/2000/svg" color-interpolation-filters="sRGB" width=")" + width +
         "\" height=\"" + height + "\" viewBox=\"" + std::to_string(-canvas.originX) + " " +
         std::to_string(-canvas.originY) + " " + width + " " + height + "\">" + markup.text + "</svg>";
}

Raster rasterise(const std::string& document) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
      g_object_unref);
  if (!handle) fail(error);
  RsvgRectangle page{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &page.width, &page.height) || page.width < 1 ||
      page.height < 1) {
    throw std::runtime_error("the SVG has no width and height in pixels");
  }

  Raster raster(static_cast<int>(std::lround(page.width)), static_cast<int>(std::lround(page.height)));
  // The surface borrows the raster's pixels, so they must not be reallocated until it is
  // destroyed.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          raster.width, raster.height, raster.width * 4);
  cairo_t* context = cairo_create(surface);
  const bool drawn = rsvg_handle_render_document(handle.get(), context, &page, &error);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  if (!drawn) fail(error);
  return raster;
}

Raster halved(const Raster& raster) {
  constexpr std::uint32_t kAlternateBytes = 0x00ff00ff;
  Raster half((raster.width + 1) / 2, (raster.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    // An odd last row or column counts twice: a width of 5 gives 3, and the last pixel reads
    // column 4 both times.
    const int below = std::min(2 * y + 1, raster.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, raster.width - 1);
      // Two channels are summed at once, 16 bits apart. Four times 255 plus 2 is 1022, so no sum
      // reaches its neighbour, and the masks remove bits shifted down from it. 10, 10, 11 and 11
      // give 44 >> 2 = 11.
      std::uint32_t redBlue = 0x00020002;  // Rounds to nearest.
      std::uint32_t alphaGreen = redBlue;
      for (const std::uint32_t pixel :
           {raster.at(2 * x, 2 * y), raster.at(right, 2 * y), raster.at(2 * x, below), raster.at(right, below)}) {
        redBlue += pixel & kAlternateBytes;
        alphaGreen += pixel >> 8 & kAlternateBytes;
      }
      half.at(x, y) = (redBlue >> 2 & kAlternateBytes) | (alphaGreen >> 2 & kAlternateBytes) << 8;
    }
  }
  return half;
}

void writePng(const Raster& raster, const std::string& file) {
  std::vector<std::uint32_t> pixels(raster.pixels.size());
  std::transform(raster.pixels.begin(), raster.pixels.end(), pixels.begin(), straightened);
  // On a little-endian machine 0xAARRGGBB lies in memory as B, G, R, A, hence the format.
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(raster.width),
                  .height = static_cast<png_uint_32>(raster.height),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
}

void writeJpeg(const Raster& raster, const std::string& file) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  // Given a null buffer, jpeg_mem_dest allocates one that the caller must free. Pointer and size
  // are final only after jpeg_finish_compress.
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = raster.width;
  jpeg.image_height = raster.height;
  jpeg.input_components = 4;
  // The fourth byte is ignored. For premultiplied pixels, dropping the alpha equals laying them
  // over black.
  jpeg.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < raster.height; ++y) {
    auto* row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(&raster.pixels[y * raster.width]));
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  const std::string encoded(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  writeFile(file, encoded);
}

}  // namespace bw::bake
