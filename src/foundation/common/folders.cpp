/*
 * Swaps each slash for a dot: "navigation/myImages/" gives "navigation.myImages.".
 */
#include "foundation/common/folders.h"

#include <algorithm>

namespace bw {

std::string getDotDir(std::string path) {
  std::replace(path.begin(), path.end(), '/', '.');
  return path;
}

}  // namespace bw
