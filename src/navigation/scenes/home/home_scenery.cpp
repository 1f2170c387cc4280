/*
 * Draws the sky and the planet of the home page. createHomeSky places fixed pieces around the
 * content centre, and stars whose size and tint are random. HomePlanet stacks a glow, four
 * characters along the rim and the planet picture, then rises into place; its lookAt makes the
 * characters look at a given control.
 */
#include "navigation/scenes/home/home_scenery.h"

#include <array>
#include <cmath>
#include <numbers>

#include "characters/character_builder.h"
#include "foundation/common/geometry.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "navigation/scenes/menu_backdrop.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"

namespace bw {
namespace {

struct Decoration {
  const char* frame;
  Vec2 offset;
};

// Offsets are from the content centre. What lies beyond 1024 shows on wide screens only.
constexpr std::array<Decoration, 6> kFarThings{{{"planet_yellow", {1000, -50}},
                                                {"planet_cyan", {-1020, -310}},
                                                {"const_1", {-1210, 330}},
                                                {"const_2", {-760, 30}},
                                                {"const_3", {1170, -480}},
                                                {"const_4", {580, -60}}}};
constexpr auto kSparkles = std::to_array<Vec2>({{-1280, -600},
                                                {-1150, 40},
                                                {-930, 300},
                                                {-820, -590},
                                                {-540, -130},
                                                {-430, -670},
                                                {450, -660},
                                                {690, 150},
                                                {880, -420},
                                                {930, 330},
                                                {1270, 230}});
constexpr auto kPinpoints = std::to_array<Vec2>({{-1290, -130}, {-940, -530}, {-510, 60}, {720, -600}, {1150, 480}});
constexpr std::array kStarTints{convertColorFrom255(255, 170, 205), convertColorFrom255(255, 226, 130),
                                convertColorFrom255(140, 240, 235), convertColorFrom255(225, 210, 255)};

// The picture "home_planet" is the top of this circle, in the planet group's coordinates.
constexpr Vec2 kPlanetCentre{0, 650};
// The top of the rim is at 650 - 1150 = -500 in the group, so the planet reaches 500 above the
// group's origin, where its picture has its foot.
constexpr double kPlanetRadius = 1150;
constexpr double kCharacterScale = 1.25;
// From the rim to a character's centre; its feet sink a little into the moss.
constexpr double kStandingHeight = 92 * kCharacterScale;
constexpr double kWideScreenExtra = 120;

struct Stand {
  CharacterId id;
  // Clockwise from the top of the planet.
  double degrees;
  // Used when the screen is at least 120 wider than fullW. Only the outer pair differs, spreading
  // from 27 to 32 degrees.
  double degreesWhenWide;
};

constexpr std::array<Stand, 4> kStands{
    {{CharacterId{13}, -27, -32}, {CharacterId{2}, -14, -14}, {CharacterId{12}, 14, 14}, {CharacterId{3}, 27, 32}}};

}  // namespace

void createHomeSky(Group& view, const MenuBackdrop& backdrop) {
  Random& random = view.runtime().random();
  Group& sky = view.add();
  // The tables hold offsets from the centre, so the group is moved there once and its children
  // take the offsets as they are.
  sky.setPosition({ScreenMetrics::halfW, ScreenMetrics::halfH});
  for (const Decoration& thing : kFarThings) backdrop.createSprite(sky, thing.frame).setPosition(thing.offset);

  const auto addStar = [&](const char* frame, Vec2 offset, int minPercent, int maxPercent) -> Node& {
    Sprite& star = backdrop.createSprite(sky, frame);
    star.setPosition(offset);
    // The bounds are whole percents, so 65 gives a scale of 0.65; dividing by 100.0 keeps the
    // fraction.
    star.setScale(random.between(minPercent, maxPercent) / 100.0);
    star.fill = random.pick(kStarTints);
    return star;
  };
  // addStar returns the star so that about half of the sparkles can be turned by 45 degrees.
  for (const Vec2 offset : kSparkles) addStar("star_type1", offset, 50, 80).rotation = random.oneIn(2) ? 45 : 0;
  for (const Vec2 offset : kPinpoints) addStar("star_type_2", offset, 90, 100);
}

HomePlanet::HomePlanet(Attach at, Services& services, const SheetPtr& sheet) : Group(at) {
  const ScreenMetrics& screen = services.screen;
  Sprite& glow = add<Sprite>(sheet, "home_planet_glow");
  glow.anchorY = 1;
  glow.setScale(2);

  const bool isWide = screen.screenW - screen.fullW >= kWideScreenExtra;
  for (const Stand& stand : kStands) {
    Figure& character = newCharacter(*this, services, {.id = stand.id, .mute = true});
    character.rotation = isWide ? stand.degreesWhenWide : stand.degrees;
    // The angle runs clockwise from straight up and y grows downwards, hence sin for x and -cos
    // for y. The distance is 1150 + 92 * 1.25 = 1265, so 14 degrees gives about (306, -577). Using
    // the same angle as rotation makes the character stand at right angles to the rim.
    const double radians = character.rotation * std::numbers::pi / 180;
    character.setPosition(kPlanetCentre +
                          Vec2{std::sin(radians), -std::cos(radians)} * (kPlanetRadius + kStandingHeight));
    character.setScale(kCharacterScale);
    character.look();
    characters_.push_back(&character);
  }
  // Added after the characters so that it covers their feet.
  add<Sprite>(sheet, "home_planet").anchorY = 1;

  setPosition({screen.halfW, screen.botEdge + 210});
  // The group starts 80 below its resting place and rises between 50 and 550 ms.
  moveXY({.obj = *this, .y = screen.botEdge + 130, .dur = 500ms, .del = 50ms, .ease = Ease::outQuad});
}

void HomePlanet::lookAt(Node& control) {
  for (Figure* character : characters_) character->look({.lookAt = Ref<Node>(control), .totalTime = 2000ms});
}

}  // namespace bw
