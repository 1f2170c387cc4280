#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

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

}  // namespace bw::test
