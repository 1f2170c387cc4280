#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bw {

struct DeviceInfo;

inline constexpr std::string_view kDefaultLanguage = "en_us";

// The one of `languages` that suits the device's locale best, else the default language.
std::string chooseLanguage(const DeviceInfo& device, const std::vector<std::string>& languages);

}  // namespace bw
