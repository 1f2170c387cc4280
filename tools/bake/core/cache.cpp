/*
 * Keeps finished folders on disk under a root, one per key, and runs the filling function only for
 * a key that has none. A file lock inside each entry makes callers of the same key take turns, so
 * those that waited find the finished folder and skip the fill. Each request renews the entry's
 * time, and pruning drops entries by that time.
 */
#include "bake/core/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace bw::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days kShelfLife{14};
constexpr const char* kEntryPrefix = "baked-";

class FileLock {
 public:
  // O_CLOEXEC keeps programs started during a fill from inheriting the descriptor, which could
  // hold the lock after this object is gone.
  explicit FileLock(const fs::path& file) : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) throw std::runtime_error("cannot open " + file.string());
    while (flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) continue;
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() { close(descriptor_); }

 private:
  int descriptor_;
};

}  // namespace

Cache::Cache(fs::path root) : root_(std::move(root)) {
  fs::create_directories(root_);
}

fs::path Cache::obtain(const std::string& key, const std::function<void(const fs::path&)>& fill) const {
  const fs::path entry = root_ / (kEntryPrefix + key);
  fs::create_directories(entry);
  const FileLock lock(entry / "lock");
  fs::last_write_time(entry, fs::file_time_type::clock::now());

  // The rename keeps an interrupted bake from ever being taken for a finished one.
  fs::path done = entry / "done";
  if (!fs::exists(done)) {
    // After an interrupted fill this folder may already hold files, which the next fill then
    // meets.
    const fs::path draft = entry / "draft";
    fs::create_directories(draft);
    fill(draft);
    fs::rename(draft, done);
  }
  return done;
}

void Cache::prune() const {
  const auto oldest = fs::file_time_type::clock::now() - kShelfLife;
  for (const fs::directory_entry& entry : fs::directory_iterator(root_)) {
    if (!entry.path().filename().string().starts_with(kEntryPrefix)) continue;
    std::error_code prunedByAnother;
    if (entry.last_write_time(prunedByAnother) < oldest) fs::remove_all(entry, prunedByAnother);
  }
}

}  // namespace bw::bake
