#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "level/model/element_entry.h"

namespace bw {

// The dictionary of one chapter: what each element code creates. Air has no code; it is a cell without entries.
class ElementCodes {
 public:
  // A few pictures are stretched or shifted differently in the low-resolution image set, to hide its seams.
  ElementCodes(int chapterNum, bool lowResolution);

  // Null for a code that the chapter does not have.
  const ElementEntry* find(std::string_view code) const;

  using Entries = std::map<std::string, ElementEntry, std::less<>>;

 private:
  Entries entries_;
};

// A code or frame name that ends in a number.
inline std::string numbered(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

}  // namespace bw
