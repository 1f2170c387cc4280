#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace bw::bake {

// Baked files by the key of their recipe, a folder a key. Any number of programs may use one cache at once.
class Cache {
 public:
  explicit Cache(std::filesystem::path root);

  // The folder for `key`. When there is none yet, one caller fills it while the others wait.
  std::filesystem::path obtain(const std::string& key,
                               const std::function<void(const std::filesystem::path& folder)>& fill) const;

  // Drops what has not been asked for in a long time.
  void prune() const;

 private:
  std::filesystem::path root_;
};

}  // namespace bw::bake
