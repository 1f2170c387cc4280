#include "bake/home/home.h"
#include "bake/moreapps/moreapps.h"

namespace bw::bake::moreapps {
namespace {

constexpr Color kRim = 0xcdbdf5;
// A picture that the game tints is white, with a shade that stays in the tint.
constexpr Color kTintShade = 0xdedbe8;

// The card lies in the screen's bottom-left corner; only its top-right corner shows round.
Svg cornerCard() {
  const Shape card = path("M0 378V60Q0 12 48 12H280Q338 12 338 70V378Z");
  return card.moved(6, 4).fill(kInk.alpha(0.18)) + card.fill(vertical(kWhite, home::kButtonFace)) +
         rim(card, {0, 10}, kWhite) + rim(card, {-8, -10}, kRim) + sparkle({292, 52}, 12, kRim);
}

Svg window() {
  const Shape outline = box({}, 1660, 960, 90);
  return outline.moved(0, 14).fill(kInk.alpha(0.16)) + outline.fill(vertical(kWhite, 0xf7f4ff)) +
         rim(outline, {0, -12}, 0xe4dcfb) + outline.stroke(0xe9e2fd, 6);
}

Svg cross() {
  return path("M-28-28L28 28M28-28L-28 28").stroke(kWhite, 17);
}

Svg pill(double width) {
  const Shape capsule = box({0, -3}, width - 8, 105, 52);
  return capsule.moved(0, 7).fill(kTintShade.darker(0.12)) + capsule.fill(vertical(kWhite, 0xf1eff6)) +
         box({-width * 0.18, -34}, width * 0.38, 14, 7).fill(kWhite.alpha(0.7));
}

Svg emptyIcon(double corner) {
  const Shape outline = box({}, 212, 212, corner);
  return outline.fill(kWhite) + rim(outline, {0, -8}, kTintShade);
}

// Darkens the banners' top edge under the page's header.
Svg bannerShadow() {
  return rect(0, 0, 1246, 116)
      .fill(linearAt({{0, kInk.alpha(0)}, {0.6, kInk.alpha(0.2)}, {1, kInk.alpha(0)}}, {0, 0}, {0, 116}));
}

// Lets the banners through across the whole band.
Svg bannerMask() {
  return rect(0, 0, 356, 300).fill(kWhite);
}

}  // namespace

void addInterface(Catalogue& catalogue) {
  const std::string folder = "moreApps/interface/";
  catalogue.still(folder + "corner_back.png", {350, 378, 0, 0}, cornerCard);
  catalogue.still(folder + "rounded_window.png", centred(1700, 1000), window);
  catalogue.still(folder + "close.png", centred(90, 90), cross);
  catalogue.still(folder + "dot_white.png", centred(26, 26), [] { return box({}, 20, 20, 6).fill(kWhite); });
  catalogue.still(folder + "shadow.png", {1246, 116, 0, 0}, bannerShadow);
  catalogue.still(folder + "mask.jpg", {356, 300, 0, 0}, bannerMask);
  catalogue.still(folder + "empty_icon_gp.png", centred(220, 220), [] { return emptyIcon(40); });
  catalogue.still(folder + "empty_icon_ios.png", centred(220, 220), [] { return emptyIcon(52); });
  catalogue.still(folder + "pill-big.png", centred(280, 117), [] { return pill(280); });
  catalogue.still(folder + "pill-small.png", centred(200, 117), [] { return pill(200); });
}

}  // namespace bw::bake::moreapps
