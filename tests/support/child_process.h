#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

extern char** environ;

namespace bw::test {

struct Outcome {
  // -1 when the command did not exit by itself.
  int status = -1;
  // Standard output and standard error together.
  std::string output;
};

inline Outcome runShell(const std::string& command) {
  Outcome outcome;
  FILE* pipe = ::popen(("{ " + command + "; } 2>&1").c_str(), "r");
  if (!pipe) return outcome;
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(byte);
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  return outcome;
}

// A program that runs until this object goes, started by the shell.
class Background {
 public:
  explicit Background(const std::string& command) {
    const std::string line = "exec " + command;
    std::array<char*, 4> words{const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(line.c_str()),
                               nullptr};
    if (::posix_spawnp(&pid_, "sh", nullptr, nullptr, words.data(), environ) != 0) pid_ = 0;
  }
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  // A program that does not end at the request is ended.
  ~Background() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    for (int wait = 0; wait < 50; ++wait) {
      if (::waitpid(pid_, nullptr, WNOHANG) != 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill();
  }

  bool isRunning() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
  // Ends it at once, with no chance to tidy up.
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
};

}  // namespace bw::test
