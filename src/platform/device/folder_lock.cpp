#include "platform/device/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace bw {

std::optional<FolderLock> FolderLock::take(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  if (fs::create_directories(folder, ignored)) fs::permissions(folder, fs::perms::owner_all, ignored);
  // Not followed through a link, which could make the file anywhere. Closed on an exec, so that a program that the
  // game starts, such as the browser, does not keep the lock once the game has ended.
  const std::string path = folder + "/" + kFileName;
  FolderLock lock(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!lock.holds()) return lock;
  int result = 0;
  while ((result = ::flock(lock.fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result == 0) return lock;
  if (errno == EWOULDBLOCK) return std::nullopt;
  return FolderLock(-1);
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
