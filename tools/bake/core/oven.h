#pragma once

#include <string>
#include <vector>

#include "bake/core/jobs.h"

namespace bw::bake {

struct OvenOptions {
  std::string out;
  std::string cache;
  std::string only;  // Jobs whose first output does not start with this are left as they are.
  int threads = 1;
};

// Counts are of jobs, but `removed` is of files.
struct OvenReport {
  int baked = 0;
  int fromCache = 0;
  int upToDate = 0;
  int removed = 0;
  std::vector<std::string> failures;
};

// Brings the output folder up to date, and removes what earlier runs put there and no job makes any more. A job
// that fails does not stop the others.
OvenReport runOven(const std::vector<Job>& jobs, const OvenOptions& options);

}  // namespace bw::bake
