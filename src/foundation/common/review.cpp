/*
 * Prompts for a store review where the platform is iOS and its version is high enough, and
 * otherwise writes a debug line.
 */
#include "foundation/common/review.h"

#include <charconv>

#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kFirstVersionWithPrompt = 10.3;

// The number that the first four characters form, or 0: "10.3.1" gives 10.3.
double leadingVersion(std::string_view version) {
  version = version.substr(0, 4);
  const char* last = version.data() + version.size();
  double number = 0;
  // The number must use up all the characters kept: "9.3.5" is cut to "9.3.", parsing stops at the
  // second dot, and the result is 0.
  return std::from_chars(version.data(), last, number, std::chars_format::fixed).ptr == last ? number : 0;
}

}  // namespace

void askForReview(Runtime& runtime) {
  const DeviceInfo& device = runtime.device().info();
  if (device.platform == OperatingSystem::ios && leadingVersion(device.platformVersion) >= kFirstVersionWithPrompt) {
    runtime.device().promptForReview();
  } else {
    runtime.log().debug("askForReview: this device has no review prompt");
  }
}

}  // namespace bw
