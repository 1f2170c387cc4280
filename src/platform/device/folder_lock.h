#pragma once

#include <optional>
#include <string>

namespace bw {

// A lock on a folder, held by one process at a time until it lets go of it or ends, however it ends. It is the
// folder's own, so nothing that stands in the folder can turn it off, and it never holds up the saves made in it.
class FolderLock {
 public:
  // Nothing when another process holds the folder's lock. The folder is made if need be. Where no lock can be made
  // at all, as where the folder is a file or its file system has no locks, the lock returned holds nothing.
  static std::optional<FolderLock> take(const std::string& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool holds() const { return fd_ >= 0; }

 private:
  explicit FolderLock(int fd) : fd_(fd) {}

  int fd_ = -1;
};

}  // namespace bw
