#include "bake/effects/recipes.h"

namespace bw::bake::effects {
namespace {

// A hit of some strength, with its loudness.
struct Strength {
  const char* name;
  double force;
  double lufs;
};

}  // namespace

void addImpacts(Catalogue& catalogue) {
  const auto impact = [&](const std::string& name, double lufs, auto recipe) {
    oneShot(catalogue, kImpacts + name + ".mp3", lufs, recipe);
  };

  // The character is round and soft: its bumps are pitched, each variant of a strength a little apart, and a harder
  // one is tighter and higher, so that a child hears how hard it landed.
  for (const auto& [name, force, pitch, seed] : {std::tuple{"character_impact_soft_var1", 0.12, 150.0, 11},
                                                 std::tuple{"character_impact_soft_var2", 0.18, 140.0, 12},
                                                 std::tuple{"character_impact_soft_var3", 0.24, 160.0, 13},
                                                 std::tuple{"character_impact_med_var1", 0.5, 230.0, 14},
                                                 std::tuple{"character_impact_med_var2", 0.58, 215.0, 15},
                                                 std::tuple{"character_impact_high", 1.0, 330.0, 16}}) {
    const double lufs = force < 0.3 ? kSoftLufs : force < 0.9 ? kLufs : kHardLufs;
    impact(name, lufs, [force = force, pitch = pitch, seed = seed] { return rubberBump(pitch, force, seed); });
  }
  impact("character_impact_grass", kLufs, [] {
    return sum({{grassThud(120, 0.5, 17), 1}, {rubberBump(230, 0.3, 18), 0.4}});
  });

  for (const Strength& strength : {Strength{"low", 0.3, kSoftLufs}, Strength{"high", 1.0, kHardLufs}}) {
    impact(std::string("cake_impact_") + strength.name, strength.lufs,
           [force = strength.force] { return cakeSquash(force, 21); });
  }
  impact("cake_impact_grass", kLufs, [] { return sum({{grassThud(80, 0.6, 22), 1}, {cakeSquash(0.2, 23), 0.6}}); });

  // The elevator monster is big and fleshy: a low bump with a wet slap.
  for (const Strength& strength : {Strength{"soft", 0.3, kSoftLufs}, Strength{"hard", 1.0, kHardLufs}}) {
    impact(std::string("elevator_impact_") + strength.name, strength.lufs, [force = strength.force] {
      return sum({{rubberBump(110 + 90 * force, force, 31), 1}, {gooSplat(force * 0.6, 32), 0.5}});
    });
  }
  impact("elevator_impact_grass", kLufs, [] {
    return sum({{grassThud(95, 0.8, 33), 1}, {rubberBump(130, 0.3, 34), 0.4}});
  });

  for (const Strength& strength : {Strength{"soft", 0.3, kSoftLufs}, Strength{"hard", 1.0, kHardLufs}}) {
    impact(std::string("cheeseMonster_impact_") + strength.name, strength.lufs, [force = strength.force] {
      return sum(
          {{cheeseThud(260 + 260 * force, force, 41), 1}, {rubberBump(150 + 90 * force, force * 0.5, 42), 0.35}});
    });
  }
  impact("cheeseMonster_impact_grass", kLufs, [] {
    return sum({{grassThud(125, 0.6, 43), 1}, {cheeseThud(260, 0.1, 44), 0.3}});
  });

  // The robot crate is a hollow tin box.
  for (const Strength& strength : {Strength{"soft", 0.3, kSoftLufs}, Strength{"hard", 1.0, kHardLufs}}) {
    impact(std::string("robot_impact_") + strength.name, strength.lufs,
           [force = strength.force] { return metalBox(300 + 200 * force, force, 51); });
  }
  impact("robot_impact_grass", kLufs, [] {
    return sum({{grassThud(110, 0.8, 52), 1}, {metalBox(380, 0.15, 53), 0.35}});
  });
  impact("robot_on_character", kLufs, [] {
    return sum({{rubberBump(170, 0.8, 54), 0.8}, {metalBox(420, 0.5, 55), 0.8}});
  });
}

}  // namespace bw::bake::effects
