/*
 * Holds the table of colours, eye kinds and canvas sizes by character number. Each case names only
 * what differs from the defaults in FigureStyle, so changing a default there changes every
 * character that does not set that field. Figure fetches its style once, when it is built, and
 * hands it to Eyes.
 */
#include "bake/figures/figure_style.h"

#include <stdexcept>

namespace bw::bake::figures {
namespace {

// Leaving .brow out gives the kInk default, not a missing brow; this colour has to be set for
// that.
constexpr Color kNoBrow = kInk.alpha(0);
constexpr Canvas kSmallIris = centred(21, 21);
constexpr Canvas kHugeIris = centred(55, 55);
constexpr Canvas kWideOval = centred(200, 160);

}  // namespace

// Designated initialisers must follow the order in which FigureStyle declares its fields, or the
// code does not compile.
FigureStyle styleOf(CharacterId id) {
  switch (toNumber(id)) {
    case 1: return {.lid = 0x3ab4ec, .brow = 0x2458b8, .iris = 0xff8a3d, .irisCanvas = centred(39, 40)};
    case 2: return {.lid = 0xff9cbe, .brow = kNoBrow, .iris = 0x9a4fc8};
    case 3:
      return {.lid = 0xffb890, .brow = 0xb8705a, .iris = 0x3f9fe0, .irisCanvas = kSmallIris, .ovalCanvas = kWideOval};
    case 4: return {.eyeKind = EyeKind::screen, .iris = 0x7ff5e6};
    case 5: return {.lid = 0xffc232, .brow = 0x9a5a3a, .iris = 0xb8683a, .lashes = true};
    case 6: return {.lid = 0x3fc888, .brow = 0x1f8068, .iris = 0xf5a030};
    case 7: return {.lid = 0xd5dcfa, .brow = 0x2f3f98, .iris = 0x3f8ff0};
    case 8: return {.lid = 0x9ab0ec, .brow = 0x5f68c0, .iris = 0x7a58d0, .ovalCanvas = kWideOval};
    case 9: return {.lid = 0xcfa2f2, .brow = 0x8f5cc8, .iris = 0xe0509a, .lashes = true, .irisCanvas = kSmallIris};
    case 10: return {.lid = 0xd9a070, .brow = 0x7a4640, .iris = 0xffa52e};
    case 11: return {.eyeKind = EyeKind::painted, .lid = 0x8474bc, .brow = 0x4b3d78, .iris = 0x4fc878};
    case 12: return {.eyeKind = EyeKind::googly, .lid = 0x92d43a, .iris = 0xe8902e, .ovalCanvas = centred(191, 162)};
    case 13:
      return {.lid = 0x3d4488,
              .iris = 0xffa83d,
              .eyeMargin = 1,
              .irisCanvas = kHugeIris,
              .ovalCanvas = centred(185, 162),
              .roundCanvas = centred(185, 182)};
    case 14:
      return {.lid = 0x409cf2,
              .brow = 0x2450b0,
              .iris = 0x20b8c0,
              .ovalCanvas = centred(197, 163),
              .roundCanvas = centred(181, 181)};
    case 15: return {.eyeKind = EyeKind::sunglasses, .lid = 0xff5d9a};
    case 16: return {.lid = 0xe2c8f7, .brow = 0xb078d8, .iris = 0xa060e8, .lashes = true};
    case 17: return {.ovalCanvas = kWideOval};
    case 18: return {.lid = 0xf7d8b8, .brow = 0xb8705a, .iris = 0x58b058, .irisCanvas = kSmallIris};
    case 19: return {.lid = 0xe0a068, .brow = 0x7a4038, .iris = 0xa85f38, .lashes = true};
    case 20: return {.lid = 0xffb545, .brow = 0xc0522f, .iris = 0x58b860, .roundCanvas = centred(177, 177)};
    case 21:
      return {.lid = 0xff7558, .brow = 0xa82848, .iris = 0x3f8fe0, .irisCanvas = kSmallIris, .ovalCanvas = kWideOval};
    // What moves in a glossy eye is the glint, so it gets a canvas of 15 instead of 26, and the
    // eye reaches 9.5 beyond the glint's furthest place instead of 1.5.
    case 22:
      return {.eyeKind = EyeKind::glossy,
              .lid = 0xff8f52,
              .brow = 0xb8404f,
              .iris = 0xd8823a,
              .eyeMargin = 9.5,
              .irisCanvas = centred(15, 15)};
    case 23: return {.lid = 0x9078e0, .iris = 0xffb52e, .irisCanvas = kHugeIris, .ovalCanvas = centred(182, 159)};
    case 24: return {.lid = 0xe858c8, .brow = 0xa02f9a, .iris = 0x28b8c0, .lashes = true};
    // A new character needs a case here before it can be baked, since building its Figure ends in
    // this error otherwise.
    default: throw std::runtime_error("no style for character " + toString(id));
  }
}

}  // namespace bw::bake::figures
