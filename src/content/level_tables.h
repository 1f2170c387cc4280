#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level/model/level_table.h"

namespace bw {

// The levels of a chapter in one difficulty, from the game's own design.
ChapterTable buildTable(const TableRequest& request);

// The same from any text in the design format (see designs/README.md), with the pictures of the request's chapter.
// Throws DesignError.
ChapterTable buildTable(const TableRequest& request, std::string_view designText);

// The game's own design of a chapter, as compiled in from designs/. Throws DesignError for an unknown chapter.
std::string_view designText(int chapterNum, Difficulty mode);

class Design;

// A level's grid as buildTable makes it, by name: rows of cells, each with its element codes in order. An entry that
// is written out in its cell goes by its `sid`.
using CodeGrid = std::vector<std::vector<std::vector<std::string>>>;
CodeGrid codeGrid(const Design& design, int chapterNum, int levelNum);

}  // namespace bw
