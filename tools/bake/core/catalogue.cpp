/*
 * Collects the files to be made as recipes that run later: drawings, sounds, videos, generated
 * files and plain copies. Except for copies and ready-made picture sources, a recipe is stored
 * with the current `stamp_`, which beginFamily sets and read extends. The order of calls therefore
 * matters: begin a family, read its sources, then list what depends on them.
 */
#include "bake/core/catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "bake/core/encoders.h"
#include "bake/core/files.h"
#include "bake/core/raster.h"

namespace bw::bake {

// For four frames `t` runs 0, 1/3, 2/3, 1 and reaches the end, while `phase` runs 0, 0.25, 0.5,
// 0.75 and stops short of 1, so a loop does not show its first frame twice. A single frame gets 0
// for both.
Moment momentOf(int index, int count) {
  const double steps = index;
  return {.index = index, .count = count, .t = steps / std::max(1, count - 1), .phase = steps / count};
}

// "walk" and 7 give "walk0007"; a number of more than four digits is kept whole.
std::string numbered(const std::string& base, int number) {
  constexpr std::size_t kDigits = 4;
  const std::string digits = std::to_string(number);
  return base + std::string(kDigits - std::min(kDigits, digits.size()), '0') + digits;
}

Sheet& Sheet::frame(const std::string& name, Canvas canvas, Drawing draw) {
  return frame(name, catalogue_.drawn(canvas, std::move(draw)));
}

Sheet& Sheet::frame(const std::string& name, PictureSource source) {
  if (!frames_.emplace(name, std::move(source)).second) throw std::runtime_error("frame listed twice: " + name);
  return *this;
}

Sheet& Sheet::animation(const std::string& base, int count, Canvas canvas, const std::function<Markup(Moment)>& draw) {
  for (int index = 0; index < count; ++index) {
    const Moment moment = momentOf(index, count);
    frame(numbered(base, index + 1), canvas, [draw, moment] { return draw(moment); });
  }
  return *this;
}

void Catalogue::still(const std::string& path, Canvas canvas, Drawing draw) {
  still(path, drawn(canvas, std::move(draw)));
}

void Catalogue::still(const std::string& path, PictureSource source) {
  if (!stills_.emplace(path, std::move(source)).second) throw std::runtime_error("listed twice: " + path);
}

Sheet& Catalogue::sheet(const std::string& path) {
  // Asking again for a path gives the sheet already begun, so its frames can be added in several
  // places.
  return sheets_.try_emplace(path, *this).first->second;
}

void Catalogue::sound(const std::string& path, std::function<Sound()> make) {
  if (!path.ends_with(".wav") && !path.ends_with(".mp3")) throw std::runtime_error("not MP3 or WAV: " + path);
  const auto encode = path.ends_with(".wav") ? writeWav : writeMp3;
  products_.push_back(
      {path, stamp_, [encode, make = std::move(make)](const std::string& file, Workers&) { encode(make(), file); }});
}

void Catalogue::video(const std::string& path, Video video) {
  products_.push_back({path, stamp_, [video = std::move(video)](const std::string& file, Workers& workers) {
                         writeMp4(video, file, workers);
                       }});
}

void Catalogue::file(const std::string& path, std::function<std::string()> make) {
  products_.push_back(
      {path, stamp_, [make = std::move(make)](const std::string& file, Workers&) { writeFile(file, make()); }});
}

// Read at once and stamped by its bytes alone, so the current family has no influence on the
// stamp.
void Catalogue::copy(const std::string& path) {
  const std::string bytes = readFile(sourceRoot_ + "/" + path);
  products_.push_back({path, digest(bytes), [bytes](const std::string& file, Workers&) { writeFile(file, bytes); }});
}

std::string Catalogue::read(const std::string& path) {
  std::string text = readFile(sourceRoot_ + "/" + path);
  // Only what is listed after this carries the new stamp; earlier entries keep the one they
  // copied.
  stamp_ = digest(stamp_ + text);
  return text;
}

void Catalogue::beginFamily(const std::string& name, const std::string& stamp) {
  if (stamp.empty()) throw std::runtime_error("no folder tools/bake/" + name);
  stamp_ = stamp;
}

PictureSource Catalogue::drawn(Canvas canvas, Drawing draw) const {
  return {stamp_, [canvas, draw = std::move(draw)] { return svgDocument(canvas, draw()); }};
}

}  // namespace bw::bake
