/*
 * Formats the numbers, attributes and definitions that the drawings are put together from. Values
 * go in as they are, so they must already be fit to stand between double quotes.
 */
#include "bake/kit/markup.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bw::bake {

std::string number(double value) {
  if (!std::isfinite(value)) throw std::runtime_error("a drawing has a value that is not a number");
  // Four decimals are kept: 0.123456 becomes 0.1235, and 0.00004 becomes 0.
  constexpr double kSteps = 10000;
  char text[32];
  // Adding zero turns -0 into 0.
  return {text, std::to_chars(text, text + sizeof text, std::round(value * kSteps) / kSteps + 0.0).ptr};
}

std::string attribute(const std::string& name, const std::string& value) {
  return " " + name + "=\"" + value + "\"";
}

std::string attribute(const std::string& name, double value) {
  return attribute(name, number(value));
}

Definition define(const std::string& element, const std::string& attributes, const std::string& content) {
  // The letter in front keeps the id from starting with a digit.
  const std::string id = "d" + std::to_string(std::hash<std::string>{}(element + attributes + content));
  return {"<" + element + attribute("id", id) + attributes + ">" + content + "</" + element + ">", "url(#" + id + ")"};
}

}  // namespace bw::bake
