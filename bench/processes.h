#pragma once

#include <string>
#include <vector>

namespace bw::bench {

// Runs a program to its end and gives what it wrote to standard output; its errors go to ours. Throws when it cannot
// be started or ends with a failure.
std::string runToEnd(const std::vector<std::string>& words);

// A program that runs beside the benchmark, without its output, and is ended with it.
class Companion {
 public:
  explicit Companion(const std::vector<std::string>& words);
  Companion(const Companion&) = delete;
  Companion& operator=(const Companion&) = delete;
  // Sends SIGTERM and waits.
  ~Companion();

  int pid() const { return pid_; }

 private:
  int pid_ = 0;
};

// An X server of its own, whose screen leaves room for a 1024x768 window with its frame. It is this process's
// DISPLAY while it lasts.
class VirtualDisplay {
 public:
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

 private:
  int pid_ = 0;
};

// A folder that goes with the object, set as the user's data, cache and configuration folders so that nothing that
// is measured reads or writes a player's own.
class ScratchHome {
 public:
  ScratchHome();
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;
  ~ScratchHome();

 private:
  std::string path_;
};

}  // namespace bw::bench
