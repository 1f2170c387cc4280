/*
 * Composes the icons and banners of four apps from a small set of shared figures, such as a frog,
 * a cloud with a face and a gift box, which take a size so that they serve both formats. Icons are
 * drawn around (0, 0) and clipped to a rounded tile; banners are drawn from their top left corner.
 * The registration at the end builds one fox figure, shares it among the pictures that show it,
 * and also derives the desktop's icons from the game's own.
 */
#include <array>
#include <memory>
#include <string>

#include "bake/figures/figure.h"
#include "bake/logo/logo.h"
#include "bake/moreapps/moreapps.h"

// This game and three sample apps of the built-in catalogue: an icon and a banner each. A name in a file is its
// version, so a changed picture takes a new number.
namespace bw::bake::moreapps {
namespace {

constexpr double kIconSide = 220;
constexpr CharacterId kFox{22};
// How far below the body's centre a portrait stands.
constexpr double kPortraitFoot = 101;
constexpr Canvas kIconCanvas = centred(220, 220);
// The desktop's icon is the same tile with room around it for its shadow. Its pictures come at these sides and
// at half of each, for the desktops that draw no vector icons.
constexpr int kDesktopIconSide = 256;
constexpr std::array kDesktopIconPixels{256, 64, 48};
// The origin is the top left corner, so banner drawings use x from 0 to 1246 and y from 0 to 600.
constexpr Canvas kBannerCanvas{1246, 600, 0, 0};
// Serves as the background and as the clip of whatever is drawn on it.
const Shape kTile = box({}, kIconSide, kIconSide, 48);

Svg smile(Point centre, double width) {
  const double half = width / 2;
  // A quadratic curve reaches half as far as its control point, so a smile 100 wide dips by 35.
  return Shape()
      .moveTo({centre.x - half, centre.y})
      .quadTo({centre.x, centre.y + width * 0.7}, {centre.x + half, centre.y})
      .stroke(kInk, width * 0.16);
}

// `apart` is measured from the centre to each cheek, so the two lie twice that far from each
// other.
Svg cheeks(Point centre, double apart, double radius) {
  return circle({centre.x - apart, centre.y}, radius).fill(Color(0xff7a9a).alpha(0.5)) +
         circle({centre.x + apart, centre.y}, radius).fill(Color(0xff7a9a).alpha(0.5));
}

Svg twinkles(const std::vector<Point>& places, double radius) {
  Svg all;
  for (const Point& place : places) all += sparkle(place, radius, Color(0xfff3c4).alpha(0.9));
  return all;
}

// `size` is the width of the body, and the frog is drawn around (0, 0) for the caller to move. The
// bumps come before the body, which covers their lower parts, and the eyes come after it.
Svg frog(double size) {
  const double r = size / 2;
  const Svg eyeBump = shaded(circle({0, 0}, r * 0.34), 0x6ed66a, {.shine = 0});
  return groundShadow({0, r * 0.7}, size) + eyeBump.moved(-r * 0.45, -r * 0.5) + eyeBump.moved(r * 0.45, -r * 0.5) +
         shaded(ellipse({0, 0}, r, r * 0.72), 0x6ed66a,
                {.markings = ellipse({0, r * 0.4}, r * 0.6, r * 0.3).fill(0xd8f7b8)}) +
         drawEye({.centre = {-r * 0.45, -r * 0.55}, .radius = r * 0.22, .look = {0.2, 0.3}}) +
         drawEye({.centre = {r * 0.45, -r * 0.55}, .radius = r * 0.22, .look = {0.2, 0.3}}) +
         smile({0, r * 0.05}, r * 0.8) + cheeks({0, 0}, r * 0.68, r * 0.12);
}

Svg lilyPad(Point centre, double radius) {
  // A wedge from the centre to the right edge. It is cut from the pad and its darker underside
  // together, so the background shows through both.
  const Shape notch = polygon({centre, centre + Point(radius, -radius * 0.1), centre + Point(radius, radius * 0.3)});
  const Shape pad = ellipse(centre, radius, radius * 0.36);
  return (pad.moved(0, radius * 0.05).fill(0x2f9a7a) + pad.fill(vertical(0x8ef0a8, 0x3fbf86))).without(notch);
}

Svg pebbles(Point at, double size) {
  return shaded(pebble(at + Point(-size, 0), size * 0.55, 0.15, 3), 0xb9a7ff) +
         shaded(pebble(at, size * 0.7, 0.12, 5), 0xffd66b) +
         shaded(pebble(at + Point(size * 1.1, size * 0.05), size * 0.5, 0.18, 8), 0xff9ec4);
}

// Lumps of a cloud along its bottom line.
Shape cloudShape(Point centre, double width) {
  // The box ends at 0.5 w below the centre and the circles at 0.42, 0.33 and 0.40, so none breaks
  // the flat bottom. A new lump has to keep above that line too.
  const double w = width / 2;
  return box({centre.x, centre.y + w * 0.15}, width, w * 0.7, w * 0.35) +
         circle({centre.x - w * 0.45, centre.y}, w * 0.42) +
         circle({centre.x + w * 0.05, centre.y - w * 0.22}, w * 0.55) +
         circle({centre.x + w * 0.55, centre.y + w * 0.02}, w * 0.38);
}

Svg cloudFriend(Point centre, double width) {
  const double w = width / 2;
  // The face sits a little left of the centre: the eyes at -0.25 w and 0.2 w have their middle at
  // -0.025 w, which the smile and the cheeks follow.
  return shaded(cloudShape(centre, width), 0xffffff, {.light = 0.1, .dark = 0.12}) +
         drawEye({.centre = centre + Point(-w * 0.25, -w * 0.05), .radius = w * 0.11, .look = {0, 0.3}}) +
         drawEye({.centre = centre + Point(w * 0.2, -w * 0.05), .radius = w * 0.11, .look = {0, 0.3}}) +
         smile(centre + Point(-w * 0.02, w * 0.12), w * 0.24) +
         cheeks(centre + Point(-w * 0.03, w * 0.1), w * 0.38, w * 0.07);
}

Svg crayon(Point tip, double length, double degrees, Color color) {
  // Built upright with the point at the top, then turned about (0, 0) and moved, so `tip` is where
  // that origin lands; the point itself reaches 14 beyond it. The body starts at y 14 and the wood
  // ends at 16, and this overlap leaves no gap between them.
  const Shape body = box({0, length / 2 + 14}, 30, length, 8);
  const Shape point = polygon({{-15, 16}, {15, 16}, {0, -14}}, 3);
  return (shaded(body, color, {.shine = 0.3}) + shaded(point, 0xffe2b8, {.shine = 0}) +
          polygon({{-6, -2}, {6, -2}, {0, -14}}, 2).fill(color.darker(0.2)))
      .rotated(degrees)
      .moved(tip);
}

Svg giftBox(Point centre, double width) {
  const double w = width / 2;
  // `width` is that of the body; the lid is 8% wider. The lid ends at -0.24 w and the body starts
  // at -0.255 w, so they overlap slightly.
  const Shape lid = box(centre + Point(0, -w * 0.42), width * 1.08, w * 0.36, w * 0.1);
  const Shape body = box(centre + Point(0, w * 0.22), width, w * 0.95, w * 0.12);
  const Svg bow =
      (ellipse({-w * 0.2, 0}, w * 0.22, w * 0.13).rotated(-20) + ellipse({w * 0.2, 0}, w * 0.22, w * 0.13).rotated(20))
          .fill(0xffcf45)
          .moved(centre + Point(0, -w * 0.64));
  // The order matters: the lid covers the top of the body's ribbon, then gets a lighter piece of
  // its own, and the bow lies over everything.
  return groundShadow(centre + Point(0, w * 0.7), width) + shaded(body, 0x9b7bff) +
         box(centre + Point(0, w * 0.22), w * 0.24, w * 0.95).fill(0xffcf45) + shaded(lid, 0xb39aff) +
         box(centre + Point(0, -w * 0.42), w * 0.24, w * 0.36).fill(0xffd96b) + bow;
}

Svg nightSky(const Shape& area, Point from, Point to) {
  return area.fill(linearAt({{0, 0x3b2c8f}, {1, 0xb78be0}}, from, to));
}

Svg tile(const Paint& background, const Svg& drawing) {
  // The shadow stays outside the clip, since it has to show below the tile. It reaches y 116,
  // which the desktop's canvas, ending at 128, has room for.
  return kTile.moved(0, 6).fill(kInk.alpha(0.25)) + (kTile.fill(background) + drawing).clipped(kTile);
}

// The first planet's violet rock under its mint moss, seen from above its rim.
Svg firstPlanet(Point centre, double radius) {
  constexpr Color kMoss = 0x6fe3bb;
  Shape lobes;
  // Thirteen lobes, 9.5 degrees apart, cover 57 degrees to either side of the top. They stand 5
  // out of the rock and hang 13 below the band of moss, which joins them up. The rest of the rim
  // has the band alone.
  for (int i = -6; i <= 6; ++i) lobes += circle(centre + polar(radius - 10, -90 + i * 9.5), 15);
  // The paint is a parameter because the same outline is drawn twice: dark and 7 lower as a
  // shadow, then as the moss itself.
  const auto cap = [&](const Paint& paint) { return lobes.fill(paint) + circle(centre, radius - 6).stroke(paint, 12); };
  const Svg craters = ellipse(centre + Point(-64, -radius + 36), 14, 6).fill(0x3a2a80) +
                      ellipse(centre + Point(58, -radius + 40), 10, 5).fill(0x3a2a80);
  return circle(centre, radius).fill(vertical(0x5a44b0, 0x3d2d88)) + craters + cap(0x33236f).moved(0, 7).faded(0.6) +
         cap(vertical(kMoss.lighter(0.3), 0x3cbca6));
}

// This game's own icon: its first character, drawn from the game's own description of it, on the first planet.
Svg bramblewickIcon(const figures::Figure& fox) {
  constexpr double kFoxScale = 0.6;
  constexpr Point kSoles{0, 86};
  const Svg sky = twinkles({{-80, -76}, {78, -82}, {70, -22}, {-82, -10}}, 8);
  // The planet's top is at 310 - 228 = 82, so the tile shows just a shallow arc of it, and the
  // soles at 86 sink a little into the moss. The foot is scaled along with the fox: its centre
  // goes to 86 - 101 * 0.6 = 25.4. A new scale therefore keeps the soles in place.
  return tile(linearAt({{0, 0x3b2c8f}, {1, 0xb78be0}}, {0, -110}, {0, 110}),
              sky + firstPlanet({0, 310}, 228) + groundShadow(kSoles, 120) +
                  fox.portrait().scaled(kFoxScale).moved(kSoles - Point(0, kPortraitFoot * kFoxScale)));
}

Svg pebblepondIcon() {
  // The frog's body ends at about y 72, near the middle of the pad at 70. The pebbles are scaled
  // after being placed, which moves them as well, from (-58, 86) to about (-46, 69).
  return tile(linearAt({{0, 0x5fd8d0}, {1, 0x1e8fa8}}, {0, -110}, {0, 110}),
              ellipse({-40, -60}, 60, 10).fill(kWhite.alpha(0.25)) + lilyPad({0, 70}, 92) + frog(118).moved(0, 30) +
                  pebbles({-58, 86}, 20).scaled(0.8));
}

Svg cloudcraftsIcon() {
  return tile(linearAt({{0, 0x8fd7ff}, {1, 0xffc8de}}, {0, -110}, {0, 110}),
              cloudFriend({-6, 0}, 170) + crayon({52, 60}, 80, 35, 0xff6b93));
}

Svg brambleBoxIcon() {
  return tile(linearAt({{0, 0x4b3aa8}, {1, 0x8d6fe8}}, {0, -110}, {0, 110}),
              twinkles({{-74, -72}, {76, -66}}, 10) + giftBox({0, 28}, 130));
}

Svg bannerBack(const Paint& paint) {
  return rect(0, 0, 1246, 600).fill(paint);
}

Svg name(const std::string& words, Point at, Color color) {
  // The same words 8 lower and in faint ink make the shadow, so they have to be drawn first.
  return lettering(words, at + Point(0, 8), 112, kInk.alpha(0.25)) + lettering(words, at, 112, color);
}

Svg pebblepondBanner() {
  const Svg ripples = ellipse({300, 470}, 260, 40).stroke(kWhite.alpha(0.3), 6) +
                      ellipse({300, 470}, 190, 26).stroke(kWhite.alpha(0.25), 5);
  // As in the icon, the frog's body ends near the pad's centre: 380 + 0.72 * 130 is about 474,
  // against 470.
  return bannerBack(linearAt({{0, 0xffd9b8}, {0.45, 0x7fe0d4}, {1, 0x1e8fa8}}, {0, 0}, {0, 600})) +
         ellipse({620, 700}, 900, 300).fill(0x2aa8b8) + ripples + lilyPad({300, 470}, 230) + frog(260).moved(300, 380) +
         pebbles({620, 520}, 46) + lilyPad({1080, 520}, 120) + name("Pebble Pond", {860, 250}, kWhite);
}

Svg cloudcraftsBanner() {
  const Shape ground = path("M0 520C260 470 520 540 760 505S1120 470 1246 500V600H0Z");
  return bannerBack(linearAt({{0, 0x8fd7ff}, {1, 0xffd0e2}}, {0, 0}, {0, 600})) +
         cloudShape({1040, 120}, 220).fill(kWhite.alpha(0.6)) + cloudShape({120, 110}, 160).fill(kWhite.alpha(0.6)) +
         ground.fill(vertical(0xb9f0c8, 0x7fd8a8)) + cloudFriend({330, 300}, 420) +
         crayon({560, 420}, 180, 30, 0xff6b93) + crayon({640, 440}, 160, 12, 0xffcf45) +
         crayon({700, 470}, 150, -10, 0x6aa8ff) + name("Cloud Crafts", {930, 330}, 0x5b3fb8);
}

Svg brambleBoxBanner(const figures::Figure& fox) {
  constexpr double kFoxScale = 0.45;
  constexpr Point kSoles{130, 489};
  const Shape hill = path("M0 500C300 430 600 520 900 470S1160 450 1246 480V600H0Z");
  // The sky fills the whole canvas, as bannerBack does for the other banners.
  return nightSky(rect(0, 0, 1246, 600), {0, 0}, {0, 600}) +
         twinkles({{90, 80}, {260, 170}, {520, 60}, {760, 140}, {1000, 70}, {1180, 190}}, 14) +
         hill.fill(vertical(0x8ff0cc, 0x45c4a8)) + giftBox({330, 320}, 300) + groundShadow(kSoles, 110) +
         fox.portrait().scaled(kFoxScale).moved(kSoles - Point(0, kPortraitFoot * kFoxScale)) +
         frog(110).moved(540, 450) + name("Bramble Box", {900, 300}, kWhite);
}

}  // namespace

void addAppPictures(Catalogue& catalogue) {
  const std::string folder = "moreApps/";
  // The drawing functions below each hold a share of this figure, so it lives on after this
  // function returns, until the last of them is gone. A reference to a local figure would dangle
  // by then.
  const auto fox = std::make_shared<const figures::Figure>(catalogue, CharacterConfig(kFox, characterSetup().at(kFox)));
  catalogue.still(folder + "bramblewick_icon_2.png", kIconCanvas, [fox] { return bramblewickIcon(*fox); });
  // Installed for the desktop, not read by the game: the menus and the launcher show the same fox as the game.
  const PictureSource desktopIcon =
      catalogue.drawn(centred(kDesktopIconSide, kDesktopIconSide), [fox] { return bramblewickIcon(*fox); });
  catalogue.file("desktop/icon.svg", [desktopIcon] { return desktopIcon.document(); });
  for (const int pixels : kDesktopIconPixels) {
    // At 48 pixels the scale is 0.1875, which makes the tile 41.25 wide and keeps the same share
    // of room around it as at 256.
    const double scale = static_cast<double>(pixels) / kDesktopIconSide;
    catalogue.still("desktop/icon" + std::to_string(pixels) + ".png", centred(pixels, pixels),
                    [fox, scale] { return bramblewickIcon(*fox).scaled(scale); });
  }
  catalogue.still(folder + "pebblepond_icon_1.png", kIconCanvas, pebblepondIcon);
  catalogue.still(folder + "cloudcrafts_icon_1.png", kIconCanvas, cloudcraftsIcon);
  catalogue.still(folder + "bramble_box_icon_1.png", kIconCanvas, brambleBoxIcon);
  // The banners can be JPEGs, which have no transparency, because their backgrounds cover the
  // canvas. The icons need PNG for their rounded corners.
  catalogue.still(folder + "pebblepond_banner_1.jpg", kBannerCanvas, pebblepondBanner);
  catalogue.still(folder + "cloudcrafts_banner_1.jpg", kBannerCanvas, cloudcraftsBanner);
  catalogue.still(folder + "bramble_box_banner_2.jpg", kBannerCanvas, [fox] { return brambleBoxBanner(*fox); });
}

}  // namespace bw::bake::moreapps
