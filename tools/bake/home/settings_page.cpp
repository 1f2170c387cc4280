/*
 * Draws the controls and cards of a settings page and files them under two folders of the
 * catalogue. Depth comes from paint order: many drawings first lay down a copy of their shape,
 * moved a few units down in another colour, then the shape itself, then highlights and marks.
 * Coordinates are centred on the origin to suit centred(), so a shape that grows must still fit
 * the size given in addSettingsPage.
 */
#include "bake/home/home.h"

namespace bw::bake::home {
namespace {

constexpr Color kMint = 0x3fd1a8;
constexpr Color kCoral = 0xff7a8a;
constexpr Color kGold = 0xffcf45;
constexpr Color kFrame = 0x8f6fe8;

// Drawn in greys, since the game tints it with the slot's colour.
Svg namePill() {
  // A corner radius of 82 is half the height of 164, which makes the ends half circles.
  const Shape pill = box({}, 916, 164, 82);
  return pill.moved(0, 4).fill(Color(0xb9b4c8).alpha(0.7)) + pill.fill(vertical(kWhite, 0xe4e1ec)) +
         rim(pill, {0, -9}, 0xc9c4d8) + box({-150, -50}, 560, 26, 13).fill(kWhite.alpha(0.7));
}

// The round end of the active pill, with the fold-out mark.
Svg pillArrow() {
  const Shape disc = circle({18, 0}, 62);
  // The chevron spans x = -10 to 46, so its middle is 18, the centre of the disc. Move the two
  // together.
  const Shape chevron = path("M-10-12L18 14L46-12");
  return shaded(disc, kFrame, {.shine = 0.4}) + chevron.moved(0, 4).stroke(kSymbol.darker(0.4), 17) +
         chevron.stroke(kWhite, 17);
}

Svg tickCircle() {
  const Shape socket = circle({}, 74);
  // The ring adds half its stroke to the radius, 74 + 3.5 = 77.5, which just fits the 157 canvas
  // with 78.5 on each side.
  return socket.moved(0, 4).fill(0xb8a6ec) + socket.fill(vertical(0xf1ebff, kWhite)) +
         circle({}, 74).stroke(vertical(0xcdbdf5, 0x9d86e0), 7) + rim(circle({}, 64), {0, 8}, 0xe2d9fb);
}

Svg tickMark() {
  const Shape tick = path("M-30 2L-9 25L31-24");
  return tick.moved(0, 5).stroke(0x1f8f74, 20) + tick.stroke(vertical(0x7ef0c9, kMint), 20);
}

Svg addButton() {
  const Shape plus = box({}, 78, 24, 12) + box({}, 24, 78, 12);
  return shaded(circle({}, 84), kMint) + plus.moved(0, 4).fill(0x1f8f74) + plus.fill(kWhite);
}

Svg binBody() {
  const Shape body = polygon({{-55, -6}, {55, -6}, {45, 80}, {-45, 80}}, 16);
  const Shape lid = box({0, -14}, 136, 22, 11);
  Svg drawn = shaded(body, kCoral, {.shine = 0.35});
  // The grooves lean inwards with the walls: a groove at x = 24 ends at 21.6, much as the body
  // narrows over the same height.
  for (const double x : {-24, 0, 24}) drawn += line({x, 12}, {x * 0.9, 64}).stroke(Color(0xc94763).alpha(0.6), 9);
  // The lid goes on last, since it overlaps the top 3 units of the body.
  return drawn + shaded(lid, kCoral.lighter(0.15), {.shine = 0});
}

Svg binHandle() {
  const Shape handle = path("M-30 12V2C-30-8-22-10-12-10H12C22-10 30-8 30 2V12");
  return handle.stroke(kCoral.darker(0.25), 12);
}

// A card for questions, in the colours of the other dialogs.
Svg questionCard() {
  const Shape card = box({0, -6}, 1150, 1140, 100);
  const auto badge = [](Point at, double radius, double turn) {
    // Passing `at` to rotated() turns the star about its own centre; about the origin it would
    // swing away from its corner. The inner radius and rounding scale with the radius, so badges
    // of different sizes keep one form.
    return shaded(star(at, radius, radius * 0.54, 5, radius * 0.16).rotated(turn, at), kGold, {.light = 0.5});
  };
  return shaded(box({}, 1222, 1222, 130), kFrame, {.shade = 0.015, .shine = 0}) +
         card.moved(0, 8).fill(kSymbol.alpha(0.5)) + card.fill(vertical(kWhite, 0xebe3ff)) +
         badge({-540, -540}, 70, -16) + badge({-452, -578}, 32, 14) + badge({548, -548}, 50, 18);
}

// A wide card for the help text, with its close mark at the upper right.
Svg helpCard() {
  const Shape card = box({0, -4}, 1410, 1030, 90);
  // The cross is written in absolute coordinates, 20 units either way from the disc's centre at
  // {599, -310}. Moving one means rewriting the other.
  const Svg close = shaded(circle({599, -310}, 58), 0xff6b93, {.shine = 0}) +
                    path("M579-330L619-290M619-330L579-290").stroke(kWhite, 14);
  return shaded(box({}, 1474, 1094, 118), kFrame, {.shade = 0.015, .shine = 0}) +
         card.moved(0, 7).fill(kSymbol.alpha(0.5)) + card.fill(vertical(kWhite, 0xf1ebff)) +
         sparkle({-640, -440}, 26, 0xcdbdf5) + sparkle({-580, -478}, 15, 0xcdbdf5) + close;
}

// The top of the home planet, out of focus behind the page.
Svg blurredPlanet() {
  // The top of this ellipse is at y = 620 - 560 = 60, and most of it falls below the canvas, so
  // only the cap of the planet shows.
  const Shape ground = ellipse({0, 620}, 760, 560);
  const Svg craters = ellipse({-260, 170}, 70, 30).fill(0x4a2f93) + ellipse({180, 120}, 54, 22).fill(0x4a2f93) +
                      ellipse({20, 260}, 90, 34).fill(0x4a2f93);
  // Slightly larger than the ground and painted before it, so that a rim 14 units high at the top
  // stays in view.
  const Svg moss = ellipse({0, 620}, 770, 574).fill(0x5fe3c0);
  // The blur is applied to the joined picture, which softens the borders between the layers as
  // well as the outer edge.
  return (glow({0, 300}, 700, Color(0x8f6fe8).alpha(0.35)) + moss + ground.fill(vertical(0x7a55d6, 0x3b2a86)) +
          craters.clipped(ground))
      .blurred(14);
}

}  // namespace

void addSettingsPage(Catalogue& catalogue) {
  const std::string users = "navigation/myImages/dropdown_users/";
  catalogue.still(users + "pill-white.png", centred(920, 170), namePill);
  catalogue.still(users + "arrow-pill-down.png", centred(180, 170), pillArrow);

  const std::string folder = "navigation/myImages/navSettings/";
  catalogue.still(folder + "tick-circle.png", centred(157, 157), tickCircle);
  catalogue.still(folder + "tickbox.png", centred(90, 90), tickMark);
  catalogue.still(folder + "icon-add.png", centred(175, 175), addButton);
  catalogue.still(folder + "binBase.png", centred(175, 175), binBody);
  catalogue.still(folder + "binCap.png", centred(82, 27), binHandle);
  catalogue.still(folder + "pop-up-empty.png", centred(1230, 1230), questionCard);
  catalogue.still(folder + "sound-problems-popup-blank.png", centred(1480, 1100), helpCard);
  catalogue.still(folder + "blurred_bot_planet.png", centred(1290, 457), blurredPlanet);
}

}  // namespace bw::bake::home
