#pragma once

#include <string>

namespace bw::bake {

// Draws the frames of a baked sheet whose names start with `prefix`, untrimmed and labelled, into a PNG for review.
// `sheet` is the sheet's file without its extension.
void writeContactSheet(const std::string& sheet, const std::string& prefix, const std::string& file);

}  // namespace bw::bake
