#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace bw {

// What the eyes can express. The same words name the sequences of the eyes and of the lids.
enum class EyeExpression { neutral, blink, angry, cry, dizzy, effort, happy, sadder, wideopen, afraid, confident, sad };

// What the mouth can play. Those up to `tilt` are the expressions, which have pictures of their own in every mouth
// sheet; the rest are cut together from those pictures.
enum class MouthSequence {
  bigsmile,
  circle,
  dizzy,
  relieved,
  sadbig,
  sadsmall,
  scared,
  silly,
  slurp,
  smile,
  tilt,
  simple,
  circleSmall,
  sadbigTremble,
  sadbigTrembleAfraid,
  tinysmile,
};

constexpr std::string_view toString(EyeExpression expression) {
  constexpr std::array kWords{"neutral", "blink",  "angry",    "cry",    "dizzy",     "effort",
                              "happy",   "sadder", "wideopen", "afraid", "confident", "sad"};
  return kWords[static_cast<std::size_t>(expression)];
}

constexpr std::string_view toString(MouthSequence sequence) {
  constexpr std::array kWords{"bigsmile", "circle", "dizzy",        "relieved",       "sadbig",
                              "sadsmall", "scared", "silly",        "slurp",          "smile",
                              "tilt",     "simple", "circle_small", "sadbig_tremble", "sadbig_tremble_afraid",
                              "tinysmile"};
  return kWords[static_cast<std::size_t>(sequence)];
}

}  // namespace bw
