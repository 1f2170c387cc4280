#pragma once

#include <string_view>

#include "platform/display/node.h"
#include "platform/display/pictures.h"

namespace bw {

// A whole picture file, at its own size unless given one. A missing file is drawn as nothing.
class Image : public Drawable {
 public:
  Image(Attach at, std::string_view path, Directory directory = Directory::resource);
  Image(Attach at, std::string_view path, double width, double height, Directory directory = Directory::resource);

  // Above 0 the picture ripples, the more the greater this is.
  double waveAmplitude = 0;

  const Picture& picture() const { return *picture_; }
  bool isBlank() const { return picture_->file.empty(); }
  void paint(Painter& painter) const override;

 private:
  std::shared_ptr<const Picture> picture_;
};

}  // namespace bw
