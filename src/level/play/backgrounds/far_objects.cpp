/*
 * Strews planets and constellations over a sky layer and reuses those of the last level during the
 * climb. The constructors choose levels and place pictures at points given from each level's
 * start; whatever is placed for the last level is also remembered in a list. While the UFO rises,
 * that list is checked on every tenth frame, and an object that has left the screen at the bottom
 * or on the left is set down again above it.
 */
#include "level/play/backgrounds/far_objects.h"

#include <algorithm>

#include "foundation/common/lists.h"
#include "foundation/common/screen_metrics.h"
#include "level/model/common_level.h"
#include "platform/core/random.h"
#include "platform/display/sprite.h"

namespace bw {
namespace {

constexpr std::string_view kBigPlanet = "planet_big";

}  // namespace

std::vector<int> FarObjects::chooseLevels(int startLevel, int leastGap) const {
  Random& random = level_.random();
  std::vector<int> chosen;
  for (int levelNum = std::max(1, startLevel - leastGap); levelNum <= level_.numLevels() - 2; ++levelNum) {
    // The first level looked at is always chosen. With a least gap of 3 and level 7 chosen, level
    // 10 follows half the time, level 11, if it comes to that, three times in four, and level 12
    // for certain.
    const int overdue = chosen.empty() ? 2 : levelNum - chosen.back() - leastGap;
    if (overdue >= 2 || (overdue == 1 && !random.oneIn(4)) || (overdue == 0 && random.oneIn(2)))
      chosen.push_back(levelNum);
  }
  return chosen;
}

Node& FarObjects::place(std::string_view name, int levelNum, Vec2 point) {
  Node& object = addPicture(*this, name);
  object.setPosition(atLevel(levelNum, point));
  if (levelNum == level_.numLevels()) rising_.emplace_back(object);
  return object;
}

Vec2 FarObjects::belowScreen() const {
  return {0, screen_.screenH + 500};
}

void FarObjects::updateEnterFrame(int frame) {
  constexpr int kFramesBetweenChecks = 10;
  SkyLayer::updateEnterFrame(frame);
  if (!isRising() || frame % kFramesBetweenChecks != 0) return;
  for (const Ref<Node>& object : rising_) {
    const Bounds shown = object->contentBounds();
    if (shown.yMin > screen_.screenH || shown.xMax < screen_.leftEdge) bringBackAbove(*object);
  }
}

// The climb goes up and to the right, so what starts higher starts further right.
void FarObjects::bringBackAbove(Node& object) {
  constexpr int kTries = 4;
  const double width = object.contentWidth();
  const auto isCrowded = [&](const Ref<Node>& other) {
    return other.get() != &object && (other->position() - object.position()).length() < width + 200;
  };
  // If every try is crowded, the last position stays.
  for (int tries = 0; tries < kTries; ++tries) {
    const double above = between(50, 1300);
    // An object 600 above the screen starts at least 500 from the left, one 300 above it at least
    // 100, with half its width added in both cases.
    const Vec2 onScreen{width / 2 + between(above > 500 ? 500 : 100, screen_.rightEdge),
                        -object.contentHeight() / 2 - above};
    // The point was chosen on the screen, so the layer's own position has to come off.
    object.setPosition(onScreen - position());
    if (std::ranges::none_of(rising_, isCrowded)) return;
  }
}

Planets::Planets(Attach at, const SkyContext& context, int startLevel)
    : FarObjects(at, context, 0.42), names_(context.pictures.planets) {
  const int last = level_.numLevels();
  for (const int levelNum : chooseLevels(startLevel, 3)) {
    // A planet two levels before the last stays at 600 or less, since lastLevelX adds its x to
    // that of the next one.
    addPlanet(levelNum, {between(180, levelNum == last - 2 ? 600 : 2000), between(100, 1100)});
  }
  // lastLevelX is worked out before addPlanet makes previous_ a planet of the last level, which
  // would leave a gap of 0.
  addPlanet(last, {lastLevelX(), between(100, 700)});
  addPlanet(last, belowScreen());
  addPlanet(last, belowScreen());
}

// Clear of a planet that is still in view from a level just before.
double Planets::lastLevelX() const {
  const double free = between(180, 2000);
  const int gap = previous_ ? level_.numLevels() - previous_->levelNum : 0;
  if (gap != 2 && gap != 3) return free;
  // A planet at x 400 two levels before the last gives 780 to 2600 here.
  return free + previous_->x + (gap == 2 ? 200 : -200);
}

// The big planet needs room: it never follows itself closely, and would crowd the climb.
void Planets::addPlanet(int levelNum, Vec2 point) {
  // Chosen levels lie 3 to 5 apart, so one big planet can follow another only at a gap of 5.
  const bool isNearBig = previous_ && previous_->name == kBigPlanet && levelNum - previous_->levelNum <= 4;
  const bool mustBeSmall = existsInTable(names_, kBigPlanet) && (isNearBig || levelNum == level_.numLevels());
  const std::string_view name = mustBeSmall ? "planet_pink" : level_.random().pick(names_);
  Node& planet = place(name, levelNum, point);
  if (name != kBigPlanet) planet.setScale(between(100, 140) / 100);
  previous_ = {name, levelNum, point.x};
}

Constellations::Constellations(Attach at, const SkyContext& context, int startLevel) : FarObjects(at, context, 0.3) {
  const auto name = [&] { return level_.random().pick(context.pictures.constellations); };
  const auto addBetween = [&](int levelNum, double left, double right) {
    const Vec2 point{between(left, right), between(100, 1100)};
    place(name(), levelNum, point);
  };
  for (const int levelNum : chooseLevels(startLevel, 2)) {
    if (level_.random().oneIn(3)) {
      addBetween(levelNum, 100, 2000);
    } else {
      // Two in one level keep at least 400 between their x values.
      addBetween(levelNum, 100, 600);
      addBetween(levelNum, 1000, 1800);
    }
  }
  const int last = level_.numLevels();
  addBetween(last, 0, ScreenMetrics::halfW - 150);
  addBetween(last, ScreenMetrics::halfW + 150, screen_.rightEdge - 300);
  for (int hidden = 0; hidden < 3; ++hidden) place(name(), last, belowScreen());
}

}  // namespace bw
