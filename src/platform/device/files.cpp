#include "platform/device/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <thread>
#include <utility>

#include "platform/core/concat.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) ::close(fd_);
  }

  bool isOpen() const { return fd_ >= 0; }
  bool isRegular() const {
    struct stat status {};
    return ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
  }
  bool sync() const { return ::fsync(fd_) == 0; }
  std::optional<off_t> size() const {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) return std::nullopt;
    return status.st_size;
  }
  std::chrono::sys_time<std::chrono::nanoseconds> modified() const {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) return {};
    return std::chrono::sys_time<std::chrono::nanoseconds>(std::chrono::seconds(status.st_mtim.tv_sec) +
                                                           std::chrono::nanoseconds(status.st_mtim.tv_nsec));
  }
  // Tries again and again up to `wait`, so that a program that keeps the lock cannot hold the game up for ever. False
  // only when the lock is held all that time; where no lock can be had at all, the game goes on without.
  bool lockUntilClosed(std::chrono::milliseconds wait) const {
    constexpr auto kRetry = std::chrono::milliseconds(20);
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EINTR && errno != EWOULDBLOCK) return true;
      if (errno == EWOULDBLOCK && std::chrono::steady_clock::now() >= giveUp) return false;
      if (errno == EWOULDBLOCK) std::this_thread::sleep_for(kRetry);
    }
    return true;
  }

  bool writeAll(std::string_view content) const {
    while (!content.empty()) {
      const ssize_t written = ::write(fd_, content.data(), content.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) content.remove_prefix(written);
    }
    return true;
  }

  // Stops once it has more than `maxBytes`, for a file that grows while it is read.
  std::optional<std::string> readAll(std::size_t maxBytes) const {
    std::string content;
    std::array<char, 16384> chunk;
    while (content.size() <= maxBytes) {
      const ssize_t count = ::read(fd_, chunk.data(), chunk.size());
      if (count == 0) break;
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) content.append(chunk.data(), count);
    }
    return content;
  }

 private:
  int fd_;
};

std::error_code lastError() {
  return {errno, std::generic_category()};
}

bool staysInside(std::string_view name) {
  if (name.empty() || name.starts_with('/') || name.find('\0') != std::string_view::npos) return false;
  return concat("/", name, "/").find("/../") == std::string::npos;
}

void makePrivateFolder(const fs::path& folder) {
  std::error_code ignored;
  if (fs::create_directories(folder, ignored)) fs::permissions(folder, fs::perms::owner_all, ignored);
}

std::string userFolder(const char* variable, std::string_view underHome) {
  if (const char* set = std::getenv(variable); set && *set == '/') return set;
  if (const char* home = std::getenv("HOME"); home && *home) return concat(home, "/", underHome);
  const passwd* account = ::getpwuid(::getuid());
  return concat(account ? account->pw_dir : ".", "/", underHome);
}

// What stands at a name that could not be opened for reading, with the error that opening gave.
FileRead whyNotOpened(const std::string& where) {
  using Found = FileRead::Found;
  const std::error_code openError = lastError();
  struct stat status {};
  if (::stat(where.c_str(), &status) == 0) {
    return S_ISREG(status.st_mode) ? FileRead{.found = Found::unreadable, .why = openError}
                                   : FileRead{.found = Found::notAFile};
  }
  if (errno == ELOOP) return {.found = Found::notAFile};
  if (errno != ENOENT && errno != ENOTDIR) return {.found = Found::unreadable, .why = lastError()};
  // Nothing to be found; but a link that leads nowhere still stands there itself.
  return {.found = ::lstat(where.c_str(), &status) == 0 ? Found::notAFile : Found::nothing};
}

}  // namespace

Folders Folders::ofUser(std::string_view appName, std::string resource) {
  return {.resource = std::move(resource),
          .documents = concat(userFolder("XDG_DATA_HOME", ".local/share"), "/", appName),
          .temporary = concat(userFolder("XDG_CACHE_HOME", ".cache"), "/", appName, "/temporary")};
}

std::string Files::path(std::string_view name, Directory directory) const {
  const std::string& folder = directory == Directory::resource    ? folders_.resource
                              : directory == Directory::documents ? folders_.documents
                                                                  : folders_.temporary;
  return !folder.empty() && staysInside(name) ? concat(folder, "/", name) : "";
}

std::string Files::writablePath(std::string_view name, Directory directory) const {
  return directory == Directory::resource ? "" : path(name, directory);
}

bool Files::exists(std::string_view name, Directory directory) const {
  return ::access(path(name, directory).c_str(), F_OK) == 0;
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
  FileRead found = readUpTo(name, directory, std::numeric_limits<std::size_t>::max() - 1);
  if (found.found != FileRead::Found::content) return std::nullopt;
  return std::move(found.content);
}

FileRead Files::readUpTo(std::string_view name, Directory directory, std::size_t maxBytes) const {
  using Found = FileRead::Found;
  const std::string where = path(name, directory);
  // Opening a pipe without O_NONBLOCK waits for a writer; a regular file is read the same either way.
  const Descriptor file(where, O_RDONLY | O_NONBLOCK);
  if (!file.isOpen()) return whyNotOpened(where);
  if (!file.isRegular()) return {.found = Found::notAFile};
  if (const auto size = file.size(); size && std::cmp_greater(*size, maxBytes)) return {.found = Found::tooLarge};
  std::optional<std::string> content = file.readAll(maxBytes);
  if (!content) return {.found = Found::unreadable, .why = lastError()};
  if (content->size() > maxBytes) return {.found = Found::tooLarge};
  return {.found = Found::content, .content = std::move(*content), .modified = file.modified()};
}

std::error_code Files::tryWrite(std::string_view name, Directory directory, std::string_view content) const {
  const std::string target = writablePath(name, directory);
  if (target.empty()) return std::make_error_code(std::errc::invalid_argument);
  const fs::path folderPath = fs::path(target).parent_path();
  makePrivateFolder(folderPath);
  const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
  if (!folder.isOpen()) return lastError();
  // The draft has a fixed name, so that kills leave no litter; two running games must therefore take turns.
  if (!folder.lockUntilClosed(kFolderWait)) return std::make_error_code(std::errc::resource_unavailable_try_again);

  // remove_all takes a link away, not what it leads to. O_EXCL then refuses anything that came back meanwhile.
  const std::string draft = target + ".tmp";
  std::error_code stale;
  fs::remove_all(draft, stale);
  const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (!file.isOpen()) return lastError();
  if (!file.writeAll(content) || !file.sync() || std::rename(draft.c_str(), target.c_str()) != 0) {
    const std::error_code why = lastError();
    ::unlink(draft.c_str());
    return why;
  }
  // Some file systems cannot sync a folder at all.
  if (!folder.sync() && errno != EINVAL) return lastError();
  return {};
}

bool Files::rename(std::string_view name, std::string_view newName, Directory directory, bool replace) const {
  const std::string from = writablePath(name, directory);
  const std::string to = writablePath(newName, directory);
  if (replace) return std::rename(from.c_str(), to.c_str()) == 0;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Some file systems cannot refuse to replace; there a look first must do.
  if (errno != EINVAL) return false;
  std::error_code absent;
  if (fs::exists(fs::symlink_status(to, absent))) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Files::remove(std::string_view name, Directory directory) const {
  return ::unlink(writablePath(name, directory).c_str()) == 0;
}

}  // namespace bw
