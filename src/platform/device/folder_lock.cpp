#include "platform/device/folder_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace bw {

// A folder opens only for reading, so it takes only read locks, which any number may share: each copy marks the folder
// with one and then looks for another's. Of two that start at the same moment both may stop, but both never run.
//
// The marks are locks of the open folder (not of the process), so that a second take within one process finds the
// first. They are not flock locks, which the saves take on the same folder while they write, each on a folder opened
// anew: an flock held here would keep the game's own saves waiting for ever. The two kinds never meet.
//
// Closed on an exec, so that a program that the game starts, such as the browser, does not keep the folder once the
// game has ended.
std::optional<FolderLock> FolderLock::take(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  if (fs::create_directories(folder, ignored)) fs::permissions(folder, fs::perms::owner_all, ignored);
  FolderLock lock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!lock.holds()) return lock;

  struct flock mark {};
  mark.l_type = F_RDLCK;
  mark.l_whence = SEEK_SET;
  if (::fcntl(lock.fd_, F_OFD_SETLK, &mark) != 0) {
    if (errno == EAGAIN || errno == EACCES) return std::nullopt;
    return FolderLock(-1);
  }
  // Asks whether a write lock could be had; only a mark other than this one stands in its way.
  struct flock other {};
  other.l_type = F_WRLCK;
  other.l_whence = SEEK_SET;
  if (::fcntl(lock.fd_, F_OFD_GETLK, &other) != 0) return FolderLock(-1);
  if (other.l_type != F_UNLCK) return std::nullopt;
  return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (holds()) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (holds()) ::close(fd_);
}

}  // namespace bw
