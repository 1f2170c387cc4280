#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/concat.h"

namespace bw {

// Diagnostics. Nothing here ever reaches the player.
class Log {
 public:
  // Printed only while prints are enabled. Messages that begin "ERROR" or "WARNING" are also kept in errors().
  template <class... Pieces>
  void debug(const Pieces&... pieces) {
    write(concat(pieces...), printsEnabled_);
  }
  // Like debug(), but always printed.
  template <class... Pieces>
  void console(const Pieces&... pieces) {
    write(concat(pieces...), true);
  }
  // An asset was asked for that is absent or unreadable.
  void missingAsset(std::string_view path);

  void setPrintsEnabled(bool enabled) { printsEnabled_ = enabled; }
  const std::vector<std::string>& errors() const { return errors_; }
  // Each path once.
  const std::vector<std::string>& missingAssets() const { return missingAssets_; }

 private:
  void write(std::string message, bool print);

  bool printsEnabled_ = false;
  std::vector<std::string> errors_;
  std::vector<std::string> missingAssets_;
};

}  // namespace bw
