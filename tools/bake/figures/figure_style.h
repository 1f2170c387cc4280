#pragma once

#include "bake/core/media.h"
#include "bake/kit/color.h"
#include "foundation/types/character_id.h"

namespace bw::bake::figures {

enum class EyeKind {
  white,    // An iris moves in an eye white.
  glossy,   // The whole eye is dark, and what moves is its glint.
  painted,  // No irises or lids of its own: the eye pictures show them.
  screen,
  googly,
  sunglasses,
};

// What the baker needs to know of a character beyond its record and its drawing.
struct FigureStyle {
  EyeKind eyeKind = EyeKind::white;
  Color lid = kWhite;
  Color brow = kInk;  // Fully transparent for none.
  Color iris = kInk;
  bool lashes = false;
  double eyeMargin = 1.5;  // From the irises' furthest reach to the edge of the eye.
  Canvas irisCanvas = centred(26, 26);
  Canvas ovalCanvas = centred(182, 153);
  Canvas roundCanvas = centred(182, 182);
};

FigureStyle styleOf(CharacterId id);

}  // namespace bw::bake::figures
