/*
 * Sends a shape of whichever subclass to the painter's one shape member.
 */
#include "platform/display/shapes.h"

#include "platform/display/painter.h"

namespace bw {

void Shape::paint(Painter& painter) const {
  painter.shape(*this);
}

}  // namespace bw
