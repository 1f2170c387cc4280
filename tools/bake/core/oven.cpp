/*
 * Brings the output folder in line with the list of jobs. Files that were baked earlier but are no
 * longer listed go first; then the jobs that the ledger does not show as current are marked
 * unfinished and run on the workers. Each takes its files from the cache, baking them if they are
 * not there, and copies them into place. A job that throws is reported and the others go on. While
 * the workers run, one mutex guards both the ledger and the report.
 */
#include "bake/core/oven.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "bake/core/cache.h"
#include "bake/core/files.h"
#include "bake/core/workers.h"

namespace bw::bake {
namespace {

namespace fs = std::filesystem;

// Which stamp each file in the output folder was baked from. Changes are appended as they happen, and the last line
// about a file holds, so that an interrupted run leaves a true record.
class Ledger {
 public:
  explicit Ledger(const fs::path& out) : out_(out), file_(out / ".baked") {
    std::ifstream in(file_);
    // Splits at the first space, so a path may contain spaces but a stamp may not.
    for (std::string stamp, path; std::getline(in, stamp, ' ') && std::getline(in, path);) stamps_[path] = stamp;
  }

  bool isCurrent(const Job& job) const {
    return std::all_of(job.outputs.begin(), job.outputs.end(), [&](const std::string& path) {
      const auto found = stamps_.find(path);
      // A file that was deleted by hand makes its job due again, even though the stamp still
      // matches.
      return found != stamps_.end() && found->second == job.stamp && fs::exists(out_ / path);
    });
  }

  void record(const Job& job, const std::string& stamp) {
    std::ofstream log(file_, std::ios::app);
    for (const std::string& path : job.outputs) {
      stamps_[path] = stamp;
      log << stamp << ' ' << path << '\n';
    }
  }

  // Touches only files that the ledger knows; anything else in the folder stays.
  int removeAllBut(const std::set<std::string>& wanted) {
    return static_cast<int>(std::erase_if(stamps_, [&](const auto& entry) {
      if (wanted.contains(entry.first)) return false;
      fs::remove(out_ / entry.first);
      return true;
    }));
  }

  void compact() const {
    std::string lines;
    for (const auto& [path, stamp] : stamps_) lines.append(stamp).append(" ").append(path).append("\n");
    // Written aside and then renamed, so that an interruption leaves the old ledger in place.
    writeFile(file_.string() + ".new", lines);
    fs::rename(file_.string() + ".new", file_);
  }

 private:
  fs::path out_;
  fs::path file_;
  std::map<std::string, std::string> stamps_;
};

std::set<std::string> outputsOf(const std::vector<Job>& jobs) {
  std::set<std::string> outputs;
  for (const Job& job : jobs) {
    for (const std::string& path : job.outputs) {
      // Half-size names count too: a still "a-x05.png" clashes with the one made for "a.png". This
      // throws before any file is removed.
      if (!outputs.insert(path).second) throw std::runtime_error("listed twice: " + path);
    }
  }
  return outputs;
}

// Returns whether the cache lacked the outputs.
bool produce(const Job& job, const Cache& cache, const fs::path& out, Workers& workers) {
  const Recipe recipe = job.plan();
  bool baked = false;
  const fs::path folder = cache.obtain(recipe.key, [&](const fs::path& draft) {
    std::vector<std::string> files;
    // Files in the cache are named by their position, 0, 1 and so on, so an entry does not depend
    // on the output paths.
    for (std::size_t i = 0; i < job.outputs.size(); ++i) files.push_back(draft / std::to_string(i));
    recipe.make(files, workers);
    baked = true;
  });
  for (std::size_t i = 0; i < job.outputs.size(); ++i) {
    const fs::path target = out / job.outputs[i];
    fs::create_directories(target.parent_path());
    fs::copy_file(folder / std::to_string(i), target, fs::copy_options::overwrite_existing);
  }
  return baked;
}

}  // namespace

OvenReport runOven(const std::vector<Job>& jobs, const OvenOptions& options) {
  fs::create_directories(options.out);
  const Cache cache(options.cache);
  Ledger ledger(options.out);
  OvenReport report{.removed = ledger.removeAllBut(outputsOf(jobs))};

  std::vector<const Job*> due;
  for (const Job& job : jobs) {
    // Jobs left out here are not counted or marked, and keep their files, since the removal above
    // went by the whole list.
    if (!job.outputs[0].starts_with(options.only)) continue;
    if (ledger.isCurrent(job)) {
      ++report.upToDate;
    } else {
      // Matches no job's stamp, so a job that fails or is cut off halfway through copying is due
      // again in the next run.
      ledger.record(job, "unfinished");
      due.push_back(&job);
    }
  }

  std::mutex mutex;
  Workers workers(options.threads);
  workers.forEach(due.size(), [&](std::size_t i) {
    const Job& job = *due[i];
    try {
      const bool baked = produce(job, cache, options.out, workers);
      // Taken only after the baking, which would otherwise run one job at a time.
      const std::lock_guard lock(mutex);
      ++(baked ? report.baked : report.fromCache);
      ledger.record(job, job.stamp);
    } catch (const std::exception& error) {
      const std::lock_guard lock(mutex);
      report.failures.push_back(job.outputs[0] + ": " + error.what());
    }
  });

  ledger.compact();
  if (report.baked > 0) cache.prune();
  return report;
}

}  // namespace bw::bake
