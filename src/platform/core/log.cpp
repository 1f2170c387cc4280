#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

namespace bw {
namespace {

// A fault that repeats every tick must not fill the memory of a game left running.
constexpr size_t kMaxKeptMessages = 1000;

}  // namespace

void Log::missingAsset(std::string_view path) {
  if (std::ranges::find(missingAssets_, path) != missingAssets_.end()) return;
  if (missingAssets_.size() < kMaxKeptMessages) missingAssets_.emplace_back(path);
  debug("Missing or unreadable asset: ", path);
}

void Log::write(std::string message, bool print) {
  if (print) std::fprintf(stderr, "%s\n", message.c_str());
  const bool isFault = message.starts_with("ERROR") || message.starts_with("WARNING");
  if (isFault && errors_.size() < kMaxKeptMessages) errors_.push_back(std::move(message));
}

}  // namespace bw
