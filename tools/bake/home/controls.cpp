/*
 * Draws the small controls and currency pictures that the menus use, and registers each as a still
 * under a fixed path. An outline drawn about the origin becomes a finished violet glyph through
 * symbol(), or a pale face through buttonFace(); drawings that need strokes or other colours paint
 * themselves. addControls passes one folder to its helpers, though a few pictures go elsewhere.
 */
#include "bake/home/home.h"

namespace bw::bake::home {
namespace {

const Shape kArrow = polygon({{-44, -2}, {4, -46}, {4, -19}, {41, -19}, {41, 15}, {4, 15}, {4, 42}}, 9);

Svg house() {
  const Shape walls = polygon({{0, -46}, {45, -2}, {30, 0}, {30, 39}, {-30, 39}, {-30, 0}, {-45, -2}}, 8);
  // The door is cut out last, through walls and shadow alike, so whatever lies behind shows
  // through. It spans y 8 to 56, past the shadow's foot at 42, which leaves only its round top
  // visible.
  return symbol(walls).without(box({0, 32}, 22, 48, 11));
}

// Stands for all the characters: round, with ears and a smile.
Svg face() {
  const Shape ear = polygon({{-39, -4}, {-42, -47}, {-6, -30}}, 10);
  const Svg eye = circle({-15, 0}, 11).fill(kWhite) + circle({-14, 1}, 5.5).fill(kInk);
  // The ears go first so that the head covers their roots.
  return symbol(ear).paired() + symbol(ellipse({0, 5}, 42, 36)) + eye.paired() +
         path("M-10 18Q0 21 10 18Q8 30 0 30Q-8 30-10 18Z").fill(kWhite);
}

Svg resetArrow() {
  // The ring is a stroke and the tip a fill, so symbol(), which only fills, can't draw them. The
  // gradient is pinned from y -50 to 50 and so runs on unbroken across both pieces.
  const auto drawn = [](const Paint& paint) {
    return arc({0, 3}, 33, -62, 200).stroke(paint, 18) + polygon({{-22, -32}, {20, -55}, {15, -3}}, 8).fill(paint);
  };
  return drawn(kSymbol.darker(0.45)).moved(0, 3) +
         drawn(linearAt({{0, kSymbol.lighter(0.2)}, {1, kSymbol}}, {0, -50}, {0, 50}));
}

Svg pageArrow() {
  const Shape chevron = path("M15-40L-17-2L15 36");
  return chevron.moved(0, 5).stroke(0x9d86e0, 26) + chevron.stroke(vertical(kWhite, 0xece4ff), 26);
}

Svg emptyBubble() {
  return circle({}, 40).fill(radial({{0.55, kWhite.alpha(0.05)}, {1, Color(0xcfe0ff).alpha(0.5)}})) +
         circle({}, 40).stroke(0xdfe8ff, 3) + arc({}, 29, 195, 250).stroke(kWhite, 6);
}

void addCornerButtons(Catalogue& catalogue, const std::string& folder) {
  // A radius of 114 leaves one unit free on each side of the canvas.
  catalogue.still(folder + "ui_curved_back.png", centred(230, 230), [] { return buttonFace(circle({}, 114)); });
  catalogue.still(folder + "ui_arrow.png", centred(86, 83), [] { return symbol(kArrow); });
  catalogue.still(folder + "ui_char.png", centred(101, 89), face);
  catalogue.still(folder + "ui_home.png", centred(81, 88), house);
  catalogue.still(folder + "ui_reset.png", centred(110, 110), resetArrow);
}

void addPageControls(Catalogue& catalogue, const std::string& folder) {
  catalogue.still("misc/miscImages/scroll_arrow.png", centred(64, 112), pageArrow);
  catalogue.still(folder + "ui_emptycircle.png", centred(46, 46),
                  [] { return circle({}, 16).fill(kInk.alpha(0.3)) + circle({}, 16).stroke(kWhite.alpha(0.7), 5); });
  catalogue.still(folder + "ui_filledcircle.png", centred(47, 47), [] { return shaded(circle({}, 22), 0xffd54f); });
}

void addCurrencies(Catalogue& catalogue) {
  catalogue.still("zImages/star_small.png", centred(86, 86), [] {
    return shaded(star({0, 3}, 47, 25, 5, 8), 0xffd23f, {.light = 0.5, .shine = 0});
  });
  catalogue.still("zImages/heart_small.png", centred(77, 77), [] { return shaded(heart({}, 74), 0xff6b93); });
  catalogue.still("zImages/bubble_point_for_interface.png", centred(121, 121), emptyBubble);
}

}  // namespace

// The darker copy is drawn first and 3 units lower, so it shows as a lower edge. Leave that much
// room in the canvas: the house ends at 39, its shadow at 42, and its canvas at 44.
Svg symbol(const Shape& shape) {
  return shape.moved(0, 3).fill(kSymbol.darker(0.45)) + shape.fill(vertical(kSymbol.lighter(0.2), kSymbol));
}

Svg buttonFace(const Shape& shape) {
  return shape.fill(vertical(kWhite, kButtonFace)) + rim(shape, {0, -11}, 0xcdbdf5);
}

void addControls(Catalogue& catalogue) {
  const std::string folder = "navigation/myImages/";
  addCornerButtons(catalogue, folder);
  addPageControls(catalogue, folder);
  addCurrencies(catalogue);
  // A radius of 93 is half the height, which makes both ends round.
  catalogue.still(folder + "balloon_blank.png", centred(1110, 190), [] { return buttonFace(box({}, 1106, 186, 93)); });
}

}  // namespace bw::bake::home
