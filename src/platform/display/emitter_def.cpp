/*
 * Reads an emitter's JSON description into an EmitterDef that starts out with the defaults. Each
 * key present is converted and counted, and the count then shows whether the object held a key
 * that nobody asked for. Converters do not check the form themselves: a wrong type or a short
 * array throws a JSON exception, which the function's own handler turns into an empty result.
 */
#include "platform/display/emitter_def.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace bw {
namespace {

using Json = nlohmann::json;

constexpr double kMostParticles = 5000;

Spread spreadOf(const Json& value) {
  return value.is_array() ? Spread{value.at(0), value.at(1)} : Spread{value, value};
}

Vec2 vectorOf(const Json& value) {
  return {value.at(0), value.at(1)};
}

int countOf(const Json& value) {
  // Clamped while still a double, since converting one that does not fit an int is undefined. 7.9
  // becomes 7, and -3 becomes 0.
  return static_cast<int>(std::clamp(value.get<double>(), 0.0, kMostParticles));
}

std::vector<Color> colorsOf(const Json& value) {
  std::vector<Color> colors;
  for (const Json& color : value) colors.push_back({color.at(0), color.at(1), color.at(2), color.at(3)});
  return colors;
}

}  // namespace

std::optional<EmitterDef> EmitterDef::parse(const std::string& json) try {
  const Json root = Json::parse(json);
  if (!root.is_object()) return std::nullopt;

  std::size_t known = 0;
  // A key that is absent leaves the field's default and is not counted.
  const auto read = [&](const char* key, auto& field, auto convert) {
    if (!root.contains(key)) return;
    field = convert(root.at(key));
    ++known;
  };
  const auto textOf = [](const Json& value) { return value.get<std::string>(); };

  EmitterDef def;
  std::string blend = "normal";
  read("picture", def.picture, textOf);
  read("blend", blend, textOf);
  read("rate", def.rate, [](const Json& value) { return std::clamp(value.get<double>(), 0.0, kMostParticles); });
  read("burst", def.burst, countOf);
  read("duration", def.duration, [](const Json& value) { return Ms{value.get<double>()}; });
  read("maxParticles", def.maxParticles, countOf);
  read("life", def.life, spreadOf);
  read("area", def.area, vectorOf);
  read("radius", def.radius, spreadOf);
  read("direction", def.direction, spreadOf);
  read("speed", def.speed, spreadOf);
  read("gravity", def.gravity, vectorOf);
  read("radialAcceleration", def.radialAcceleration, spreadOf);
  read("swirl", def.swirl, spreadOf);
  read("startSize", def.startSize, spreadOf);
  read("endSize", def.endSize, spreadOf);
  read("rotation", def.rotation, spreadOf);
  read("spin", def.spin, spreadOf);
  read("colors", def.colors, colorsOf);
  // Four keys with one misspelt leave `known` at 3 against a size of 4, so the whole description
  // is refused. An empty colour list is refused too, because the emitter indexes into it.
  if (known != root.size() || def.colors.empty() || (blend != "normal" && blend != "add")) return std::nullopt;
  def.blend = blend == "add" ? BlendMode::add : BlendMode::normal;
  return def;
} catch (const Json::exception&) {
  return std::nullopt;
}

}  // namespace bw
