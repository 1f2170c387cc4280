#pragma once

#include "platform/display/pictures.h"
#include "platform/runtime.h"

namespace bw {

// The pictures of the gate, the key and the tubes.
inline SheetPtr gateSheet(Runtime& runtime) {
  return runtime.pictures().sheet("blocks.gate.gate");
}

}  // namespace bw
