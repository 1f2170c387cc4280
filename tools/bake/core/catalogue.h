#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/core/media.h"

namespace bw::bake {

using Drawing = std::function<Markup()>;

// The moment that one frame of an animation shows.
struct Moment {
  int index = 0;     // From 0.
  int count = 1;     // Frames in the animation.
  double t = 0;      // 0 in the first frame and 1 in the last: for animations that play once.
  double phase = 0;  // 0 in the first frame and 1 just after the last: for loops.
};
Moment momentOf(int index, int count);

// A whole SVG document, made on demand, and a fingerprint that changes whenever the document might.
struct PictureSource {
  std::string stamp;
  std::function<std::string()> document;
};

class Catalogue;
class Workers;

// The frames of one packed sheet.
class Sheet {
 public:
  explicit Sheet(const Catalogue& catalogue) : catalogue_(catalogue) {}

  Sheet& frame(const std::string& name, Canvas canvas, Drawing draw);
  Sheet& frame(const std::string& name, PictureSource source);
  // Adds `count` frames named base0001, base0002 and so on.
  Sheet& animation(const std::string& base, int count, Canvas canvas, const std::function<Markup(Moment)>& draw);

  const std::map<std::string, PictureSource>& frames() const { return frames_; }

 private:
  const Catalogue& catalogue_;
  std::map<std::string, PictureSource> frames_;
};

// `base` followed by `number` as four digits.
std::string numbered(const std::string& base, int number);

// Everything there is to bake, by its path under the asset root. Listing is cheap: the functions given here are
// called later, on any thread, and only when their result is out of date. They must capture by value.
class Catalogue {
 public:
  // A file that is written in one piece.
  struct Product {
    std::string path;
    std::string stamp;
    std::function<void(const std::string& file, Workers& workers)> write;
  };

  explicit Catalogue(std::string sourceRoot) : sourceRoot_(std::move(sourceRoot)) {}
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  // `path` ends in ".png" or ".jpg"; the half-size picture is made too. JPEG shows black where nothing is drawn.
  void still(const std::string& path, Canvas canvas, Drawing draw);
  void still(const std::string& path, PictureSource source);
  // `path` has no extension. Asking again gives the same sheet, so several families may add to one.
  Sheet& sheet(const std::string& path);
  // `path` ends in ".mp3" or ".wav".
  void sound(const std::string& path, std::function<Sound()> make);
  // `path` ends in ".mp4".
  void video(const std::string& path, Video video);
  // Any other file, from its bytes.
  void file(const std::string& path, std::function<std::string()> make);
  // A file under the source root, as it is.
  void copy(const std::string& path);

  // The text of a file under the source root. What the family lists from here on is rebaked when that file changes.
  std::string read(const std::string& path);

  // What is listed from here on is rebaked when `stamp` changes.
  void beginFamily(const std::string& name, const std::string& stamp);
  PictureSource drawn(Canvas canvas, Drawing draw) const;

  const std::string& stamp() const { return stamp_; }
  const std::string& sourceRoot() const { return sourceRoot_; }
  const std::map<std::string, PictureSource>& stills() const { return stills_; }
  const std::map<std::string, Sheet>& sheets() const { return sheets_; }
  const std::vector<Product>& products() const { return products_; }

 private:
  std::string sourceRoot_;
  std::string stamp_;
  std::map<std::string, PictureSource> stills_;
  std::map<std::string, Sheet> sheets_;
  std::vector<Product> products_;
};

}  // namespace bw::bake
