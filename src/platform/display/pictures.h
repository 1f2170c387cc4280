#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/device/files.h"

namespace bw {

class Log;
namespace gl {
class Texture;
}

// A picture file. Its pixels are read only when it is first drawn, so a game without a window never reads any.
struct Picture {
  // The file of the image set in use; empty when the picture is missing or unreadable.
  std::string file;
  // In content units, which are the pixels of the full image set.
  Size size;
  // The renderer's copy, freed with the picture.
  mutable std::shared_ptr<gl::Texture> texture;
};

// One picture of a sheet, in pixels of the full image set.
struct SheetFrame {
  std::string name;
  // The kept pixels on the sheet.
  Bounds rectangle;
  // Their offset inside the untrimmed picture, and that picture's size.
  Vec2 source;
  Size sourceSize;
};

// A packed sheet with its descriptor. Frame indices count from 1.
class ImageSheet {
 public:
  ImageSheet(std::string name, std::shared_ptr<const Picture> picture, std::vector<SheetFrame> frames);

  const std::string& name() const { return name_; }
  const Picture& picture() const { return *picture_; }
  const std::vector<SheetFrame>& frames() const { return frames_; }
  // Null for an index that the sheet lacks.
  const SheetFrame* frame(int index) const;
  std::optional<int> getFrameIndex(std::string_view frameName) const;
  // The indices of `base` followed by each number from `first` to `last`, leaving out the names that the sheet lacks.
  std::vector<int> numberedFrames(std::string_view base, int first, int last, int digits = 4) const;

 private:
  std::string name_;
  std::shared_ptr<const Picture> picture_;
  std::vector<SheetFrame> frames_;
  std::map<std::string, int, std::less<>> frameIndex_;
};

using SheetPtr = std::shared_ptr<const ImageSheet>;

// Finds pictures and sheets. Each is shared while anything holds it and is forgotten afterwards. What is missing or
// corrupt is reported and comes back blank, never null.
class Pictures {
 public:
  Pictures(const Files& files, Log& log, std::string_view imageSuffix)
      : files_(files), log_(log), imageSuffix_(imageSuffix) {}

  std::shared_ptr<const Picture> picture(std::string_view path, Directory directory = Directory::resource);
  // "blocks.crate.robot" is the picture "blocks/crate/robot.png" with the descriptor "blocks/crate/robot.json".
  SheetPtr sheet(std::string_view name);

 private:
  Picture describe(std::string_view path, Directory directory) const;

  const Files& files_;
  Log& log_;
  std::string imageSuffix_;
  std::map<std::string, std::weak_ptr<const Picture>> pictures_;
  std::map<std::string, std::weak_ptr<const ImageSheet>> sheets_;
};

// The pixel size that a PNG or JPEG file declares; nothing for any other file.
std::optional<Size> readPictureSize(const std::string& file);

}  // namespace bw
