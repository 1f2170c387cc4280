#pragma once

#include <string>

namespace bw::bake {

// Both throw when they fail.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

// A fingerprint of `bytes`, in hexadecimal.
std::string digest(const std::string& bytes);

}  // namespace bw::bake
