#pragma once

#include <string>
#include <string_view>

namespace bw {

// The folder of the running program's file.
std::string programFolder();

// Found from the program, wherever that was started: "../share/<appName>/assets" once installed, else "../assets".
std::string assetsFolder(std::string_view appName);

}  // namespace bw
