#include "platform/device/program_folders.h"

#include <filesystem>

namespace bw {

namespace fs = std::filesystem;

std::string programFolder() {
  std::error_code unknown;
  return fs::read_symlink("/proc/self/exe", unknown).parent_path();
}

std::string assetsFolder(std::string_view appName) {
  const fs::path prefix = fs::path(programFolder()).parent_path();
  const fs::path installed = prefix / "share" / appName / "assets";
  const fs::path built = prefix / "assets";
  std::error_code absent;
  if (fs::is_directory(installed, absent)) return installed;
  // Where neither is there, what is missing is what an installed game's data would have put in place.
  return fs::is_directory(built, absent) ? built : installed;
}

}  // namespace bw
