/*
 * Walks the source tree and registers each regular file that is not private: an SVG as a picture,
 * under a name made from its path, and anything else as a plain copy.
 */
#include "bake/core/source_folder.h"

#include <filesystem>
#include <string_view>

#include "bake/core/catalogue.h"
#include "bake/core/files.h"

namespace bw::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSheetFolder = ".sheet/";

bool isPrivate(const std::string& path) {
  // The added slash lets the same search catch a marked folder or file at the top level.
  const std::string rooted = "/" + path;
  return rooted.find("/_") != std::string::npos || rooted.find("/.") != std::string::npos || path.ends_with(".md");
}

void addSvg(Catalogue& catalogue, const std::string& path) {
  const std::string document = readFile(catalogue.sourceRoot() + "/" + path);
  const PictureSource source{digest(document), [document] { return document; }};
  // Only ".svg" goes: "a/b.sheet/c/d.svg" is frame "c/d" of sheet "a/b", "a/bg.jpg.svg" becomes
  // "a/bg.jpg", and "a/icon.svg" becomes "a/icon.png".
  const std::string stem = fs::path(path).replace_extension();
  if (const std::size_t at = stem.find(kSheetFolder); at != std::string::npos) {
    catalogue.sheet(stem.substr(0, at)).frame(stem.substr(at + kSheetFolder.size()), source);
  } else {
    catalogue.still(stem.ends_with(".jpg") ? stem : stem + ".png", source);
  }
}

}  // namespace

void addSourceFolder(Catalogue& catalogue) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(catalogue.sourceRoot())) {
    const std::string path = entry.path().lexically_relative(catalogue.sourceRoot());
    if (!entry.is_regular_file() || isPrivate(path)) continue;
    if (path.ends_with(".svg")) {
      addSvg(catalogue, path);
    } else {
      catalogue.copy(path);
    }
  }
}

}  // namespace bw::bake
