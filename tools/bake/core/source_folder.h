#pragma once

namespace bw::bake {

class Catalogue;

// Lists the files under the catalogue's source root, by the rules in README.md.
void addSourceFolder(Catalogue& catalogue);

}  // namespace bw::bake
