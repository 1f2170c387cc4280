#pragma once

#include <string>

// Pieces of SVG text, for the kit's own use.
namespace bw::bake {

std::string number(double value);
// With a leading blank.
std::string attribute(const std::string& name, const std::string& value);
std::string attribute(const std::string& name, double value);

// A gradient, clip, mask or filter. Its id comes from its text, so drawings combine freely and never clash.
struct Definition {
  std::string text;
  std::string url;
};
Definition define(const std::string& element, const std::string& attributes, const std::string& content);

}  // namespace bw::bake
