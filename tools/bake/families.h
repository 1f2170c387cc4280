#pragma once

#include <string>

namespace bw::bake {

class Catalogue;

// Lists everything that is drawn or synthesised by code.
void addFamilies(Catalogue& catalogue);

// The fingerprint of the code in a folder of tools/bake; empty when there is no such folder. See Stamps.cmake.
std::string stampOf(const std::string& folder);

}  // namespace bw::bake
