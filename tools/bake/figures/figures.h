#pragma once

namespace bw::bake {

class Catalogue;

// The characters' sheets, the mouth sheets and the portraits of the selection menu. See README.md in this folder.
void addFigures(Catalogue& catalogue);

}  // namespace bw::bake
