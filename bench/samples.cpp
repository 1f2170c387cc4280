#include "samples.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace bw::bench {

namespace {

// A number from a line of /proc/PID/status, such as "VmHWM:", or 0.
double statusField(const std::string& pid, const std::string& field) {
  std::ifstream status("/proc/" + pid + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size()));
  }
  return 0;
}

}  // namespace

double peakResidentMiB() {
  return statusField("self", "VmHWM:") / 1024;
}

double residentMiB() {
  return statusField("self", "VmRSS:") / 1024;
}

double peakResidentMiB(int pid) {
  return statusField(std::to_string(pid), "VmHWM:") / 1024;
}

int threadCount(int pid) {
  return static_cast<int>(statusField(std::to_string(pid), "Threads:"));
}

double processorSeconds(int pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(file, text)) return -1;
  // The name in brackets may hold spaces; the fields counted here come after it.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long long user = 0, system = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14) user = std::stoll(field);
    if (index == 15) {
      system = std::stoll(field);
      break;
    }
  }
  return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

}  // namespace bw::bench
