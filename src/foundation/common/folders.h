#pragma once

#include <string>
#include <string_view>

namespace bw {

// A folder among the resources, with its closing slash. Adding a name gives a path: `kBlocksDir + "key/"`.
class Folder {
 public:
  constexpr explicit Folder(std::string_view path) : path_(path) {}

  operator std::string() const { return std::string(path_); }
  std::string operator+(std::string_view name) const { return std::string(path_).append(name); }

 private:
  std::string_view path_;
};

inline constexpr Folder kCImgDir{"zImages/"};
inline constexpr Folder kSoundsCommonDir{"zSounds/"};
inline constexpr Folder kBlocksDir{"blocks/"};
inline constexpr Folder kNavImgDir{"navigation/myImages/"};
inline constexpr Folder kCharactersDir{"characters/"};
inline constexpr Folder kMiscDir{"misc/"};
inline constexpr Folder kMiscImgDir{"misc/miscImages/"};

// A folder as the prefix of a scene's name: "misc/" gives "misc.".
std::string getDotDir(std::string path);

}  // namespace bw
