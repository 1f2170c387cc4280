#pragma once

namespace bw::bake {

class Catalogue;

// The elevator monster's sheet.
void addElevator(Catalogue& catalogue);

}  // namespace bw::bake
