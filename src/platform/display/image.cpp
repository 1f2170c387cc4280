/*
 * Looks the picture up in the runtime's store and passes itself to the painter for drawing.
 */
#include "platform/display/image.h"

#include "platform/display/painter.h"
#include "platform/runtime.h"

namespace bw {

Image::Image(Attach at, std::string_view path, Directory directory)
    : Drawable(at, {}), picture_(runtime().pictures().picture(path, directory)) {
  // The base is built before the picture is known, so its size is filled in here.
  Drawable::setSize(picture_->size);
}

Image::Image(Attach at, std::string_view path, double width, double height, Directory directory)
    : Drawable(at, {width, height}), picture_(runtime().pictures().picture(path, directory)) {}

void Image::paint(Painter& painter) const {
  painter.image(*this);
}

}  // namespace bw
