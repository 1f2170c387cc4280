#pragma once

#include "bake/kit/kit.h"

// The fan, the lever, the plasma field and the portals' particles.
namespace bw::bake {

void addMechanisms(Catalogue& catalogue);

namespace mechanisms {

// The machines are of one make: pale steel around dark openings.
constexpr Color kSteel = 0xb4cdec;
constexpr Color kDarkSteel = 0x6277b8;

void addFan(Catalogue& catalogue);
void addLever(Catalogue& catalogue);
void addPlasma(Catalogue& catalogue);
void addPortal(Catalogue& catalogue);

}  // namespace mechanisms
}  // namespace bw::bake
