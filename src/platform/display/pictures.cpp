/*
 * Finds picture files, reads their size from the header and turns sheet descriptors into frames.
 * Pictures looks in a map of weak pointers first and loads on a miss; describe() does the file
 * work, and sheet() gets its image through picture(). Failures are empty results low down, and
 * blank objects plus a log entry higher up.
 */
#include "platform/display/pictures.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace bw {
namespace {

// Past the end get() returns -1, which adds 0xff bytes, so the result counts only while the stream
// has not failed.
unsigned readBigEndian(std::istream& in, int bytes) {
  unsigned value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<unsigned char>(in.get());
  return value;
}

Size readPngSize(std::istream& in) {
  // The 8-byte signature and the first chunk's 4-byte length and 4-byte type come before the
  // width.
  constexpr int kWidthOffset = 16;
  in.seekg(kWidthOffset);
  const double width = readBigEndian(in, 4);
  const double height = readBigEndian(in, 4);
  return {width, height};
}

// Walks the segments up to the first "start of frame".
Size readJpegSize(std::istream& in) {
  while (in) {
    const unsigned marker = readBigEndian(in, 2);
    const unsigned length = readBigEndian(in, 2);
    // A length counts its own two bytes, so less than 2 is corrupt and would wrap around in the
    // unsigned subtraction below.
    if (marker >> 8 != 0xff || length < 2) break;
    if (marker >= 0xffc0 && marker <= 0xffc2) {
      // Skips the sample precision; height is stored before width.
      in.ignore(1);
      const double height = readBigEndian(in, 2);
      const double width = readBigEndian(in, 2);
      return {width, height};
    }
    in.ignore(length - 2);
  }
  return {};
}

// One malformed entry or missing required key discards the whole list, not just that frame.
std::optional<std::vector<SheetFrame>> parseFrames(const std::string& descriptor) try {
  const nlohmann::json root = nlohmann::json::parse(descriptor);
  std::vector<SheetFrame> frames;
  for (const nlohmann::json& frame : root.at("frames")) {
    const double x = frame.at("x"), y = frame.at("y"), width = frame.at("width"), height = frame.at("height");
    // An entry without the source keys counts as untrimmed: offset 0 and its own width and height.
    frames.push_back({.name = frame.at("name"),
                      .rectangle = {x, y, x + width, y + height},
                      .source = {frame.value("sourceX", 0.0), frame.value("sourceY", 0.0)},
                      .sourceSize = {frame.value("sourceWidth", width), frame.value("sourceHeight", height)}});
  }
  return frames;
} catch (const nlohmann::json::exception&) {
  return std::nullopt;
}

}  // namespace

std::optional<Size> readPictureSize(const std::string& file) {
  constexpr unsigned kPngMagic = 0x8950;
  constexpr unsigned kJpegMagic = 0xffd8;
  std::ifstream in(file, std::ios::binary);
  const unsigned magic = readBigEndian(in, 2);
  const Size size = magic == kPngMagic ? readPngSize(in) : magic == kJpegMagic ? readJpegSize(in) : Size{};
  // The stream test also rejects a file cut short inside its header, whose numbers would be
  // filler.
  if (!in || size.width == 0 || size.height == 0) return std::nullopt;
  return size;
}

ImageSheet::ImageSheet(std::string name, std::shared_ptr<const Picture> picture, std::vector<SheetFrame> frames)
    : name_(std::move(name)), picture_(std::move(picture)), frames_(std::move(frames)) {
  int index = 0;
  // The first frame gets 1. A repeated name keeps its first index, since emplace does not
  // overwrite.
  for (const SheetFrame& each : frames_) frameIndex_.emplace(each.name, ++index);
}

const SheetFrame* ImageSheet::frame(int index) const {
  return index >= 1 && index <= std::ssize(frames_) ? &frames_[index - 1] : nullptr;
}

std::optional<int> ImageSheet::getFrameIndex(std::string_view frameName) const {
  const auto found = frameIndex_.find(frameName);
  if (found == frameIndex_.end()) return std::nullopt;
  return found->second;
}

std::vector<int> ImageSheet::numberedFrames(std::string_view base, int first, int last, int digits) const {
  std::vector<int> indices;
  for (int number = first; number <= last; ++number) {
    if (const auto index = getFrameIndex(concat(base, zeroPadded(number, digits)))) indices.push_back(*index);
  }
  return indices;
}

std::shared_ptr<const Picture> Pictures::picture(std::string_view path, Directory directory) {
  // A download may be replaced under its name, so only assets are shared.
  if (directory != Directory::resource) return std::make_shared<Picture>(describe(path, directory));

  // An expired entry stays in the map, and the next request refills its slot.
  std::weak_ptr<const Picture>& known = pictures_[std::string(path)];
  if (auto held = known.lock()) return held;
  auto loaded = std::make_shared<const Picture>(describe(path, directory));
  known = loaded;
  return loaded;
}

Picture Pictures::describe(std::string_view path, Directory directory) const {
  std::string file = files_.path(path, directory);
  // Measured on the full-set file, which must be readable even where the reduced one ends up being
  // used.
  const std::optional<Size> size = readPictureSize(file);
  if (!size) {
    log_.missingAsset(path);
    return {};
  }
  const size_t dot = path.rfind('.');
  if (directory == Directory::resource && !imageSuffix_.empty() && dot != std::string_view::npos) {
    // With the suffix "-x05", "a/b.png" becomes "a/b-x05.png". The size stays that of the full
    // set, so the layout does not change.
    const std::string reduced = concat(path.substr(0, dot), imageSuffix_, path.substr(dot));
    if (files_.exists(reduced, directory)) file = files_.path(reduced, directory);
  }
  return {.file = std::move(file), .size = *size};
}

SheetPtr Pictures::sheet(std::string_view name) {
  std::string stem(name);
  std::ranges::replace(stem, '.', '/');
  std::weak_ptr<const ImageSheet>& known = sheets_[stem];
  if (auto held = known.lock()) return held;

  auto frames = parseFrames(files_.read(stem + ".json", Directory::resource).value_or(""));
  // Carries on without frames, so frame() answers null for this sheet.
  if (!frames) log_.missingAsset(stem + ".json");
  auto loaded = std::make_shared<const ImageSheet>(stem, picture(stem + ".png"),
                                                   std::move(frames).value_or(std::vector<SheetFrame>()));
  known = loaded;
  return loaded;
}

}  // namespace bw
