/*
 * Builds the pictures of a number lock: a card with a meadow, round keys and a padlock, then an
 * exit button, a highlight disc and the digits. The card holds blank keys only; digits and
 * highlight are stills of their own, so their sizes must stay in step with the keys.
 */
#include "bake/home/home.h"

namespace bw::bake::home {
namespace {

// settings_page.cpp has its own kGold of the same value, so a change here does not reach it.
constexpr Color kGold = 0xffcf45;

// A sleepy padlock, which sits on the card's top edge.
Svg padlock() {
  const Shape shackle = path("M-38-20V-48C-38-100 38-100 38-48V-20");
  // The shackle comes first so that the body, whose top is at y = -36, covers its ends at y = -20.
  return shackle.stroke(0xa999e6, 24) + shackle.moved(-2, -3).stroke(0xdcd2ff, 13) +
         shaded(box({0, 24}, 156, 120, 38), kGold) + arc({-31, 12}, 14, 20, 160).stroke(kInk, 6).paired() +
         circle({-52, 40}, 11).fill(Color(0xff7a7a).alpha(0.55)).paired() +
         (circle({0, 40}, 10) + box({0, 53}, 10, 22, 5)).fill(0x8a4a3a);
}

Svg meadow() {
  const Shape far = path("M-620 500C-440 430-300 520-80 490S380 420 620 500V640H-620Z");
  const Shape near = path("M-620 540C-400 490-200 560 40 545S440 490 620 545V640H-620Z");
  const auto flower = [](Point foot, double height, Color color) {
    const Point head = foot + Point(5, -height);
    return curve({foot, foot + Point(-3, -height / 2), head}).stroke(0x3cbfa6, 6) + shaded(circle(head, 14), color);
  };
  // The flowers go between the hills, so the near one hides their feet.
  return far.fill(0xdfd3fb) + flower({-520, 530}, 70, 0xff9ec4) + flower({-484, 525}, 46, kGold) +
         flower({500, 530}, 62, 0xff9ec4) + near.fill(vertical(0x8ff0cc, 0x45c4a8));
}

// The keys lie where the game puts its numbers.
Svg card() {
  const Shape outline = rect(-604, -596, 1208, 1196, 96);
  Svg keys;
  for (const double y : {75, 297}) {
    for (const double x : {-337, -5, 327}) {
      // The lower disc is larger and sits 7 units further down, so 9 units of it show beneath the
      // face as the key's edge.
      keys += circle({x, y + 5}, 82).fill(0xbba8ee) + circle({x, y - 2}, 80).fill(vertical(0xf1ebff, 0xdfd3fb));
    }
  }
  // The hills run out to x = 620 and y = 640, past the card's edge, and need the clip to follow
  // its round corners.
  return outline.moved(0, 18).fill(0x2f9a94) + outline.fill(vertical(kWhite, kButtonFace)) + meadow().clipped(outline) +
         keys + sparkle({-130, -520}, 20, 0xcdbdf5) + sparkle({126, -474}, 15, 0xcdbdf5) +
         padlock().scaled(0.82).moved(0, -488);
}

Svg exitButton() {
  return shaded(circle({}, 46), 0xff6b93, {.shine = 0}) + path("M-16-17L16 15M16-17L-16 15").stroke(kWhite, 11);
}

}  // namespace

void addParentLock(Catalogue& catalogue) {
  const auto file = [](const std::string& name) { return "misc/parentLock/parentLock_" + name + ".png"; };
  catalogue.still(file("back"), centred(1245, 1245), card);
  catalogue.still(file("exit"), centred(95, 95), exitButton);
  // The radius matches the lower disc of a key in card(), so the highlight covers it whole.
  catalogue.still(file("circle_select"), centred(165, 165), [] { return shaded(circle({}, 82), kGold); });
  for (int number = 1; number <= 9; ++number) {
    const std::string digit = std::to_string(number);
    catalogue.still(file(digit), centred(90, 90), [digit] {
      return lettering(digit, {0, 37}, 108, kSymbol.darker(0.3));
    });
  }
}

}  // namespace bw::bake::home
