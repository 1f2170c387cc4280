#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace bw {

enum class Directory { resource, documents, temporary };

// What reading a file found there.
struct FileRead {
  enum class Found {
    content,     // A regular file, or a link to one, read whole.
    nothing,     // Nothing stands at the name.
    notAFile,    // Something does, but no regular file: a folder, a pipe, a device, a dangling link, a link loop.
    tooLarge,    // A regular file longer than was asked for; none of it is read.
    unreadable,  // A file that cannot be read now, as `why` says: a lack of rights, a disk error.
  };

  Found found = Found::nothing;
  std::string content;
  std::error_code why;
  // When the content was last written, to the nanosecond where the file system keeps it so.
  std::chrono::sys_time<std::chrono::nanoseconds> modified{};
};

// Where the three directories lie.
struct Folders {
  std::string resource;
  std::string documents;
  std::string temporary;

  // The user's own: documents under XDG_DATA_HOME, temporary files under XDG_CACHE_HOME.
  static Folders ofUser(std::string_view appName, std::string resource);
};

// Whole files by name. A name may lead into subfolders but never out of its directory; one that tries names nothing.
// The resource directory is read-only.
class Files {
 public:
  explicit Files(Folders folders) : folders_(std::move(folders)) {}

  // Empty for a name that is refused.
  std::string path(std::string_view name, Directory directory) const;
  bool exists(std::string_view name, Directory directory) const;
  // A regular file, or one that a link leads to. Anything else reads as no file, at once: a pipe or a device would
  // keep the game waiting, or reading, for ever.
  std::optional<std::string> read(std::string_view name, Directory directory) const;
  // The same, at most `maxBytes` of it, and telling what stands there when it is no content.
  FileRead readUpTo(std::string_view name, Directory directory, std::size_t maxBytes) const;
  // Atomic and durable: whatever happens, the file is afterwards the old one or the new one, whole. Whatever stands
  // where the draft goes (a draft that a kill left, a link, a folder) is removed first, and never written through.
  [[nodiscard]] bool write(std::string_view name, Directory directory, std::string_view content) const {
    return !tryWrite(name, directory, content);
  }
  // The same, saying why it failed; no error when it succeeded.
  std::error_code tryWrite(std::string_view name, Directory directory, std::string_view content) const;
  // A save waits this long at most for another program that holds the folder, then fails.
  static constexpr std::chrono::milliseconds kFolderWait{500};
  // Replaces a file that has the new name, unless `replace` is false; then that fails, with errno EEXIST.
  [[nodiscard]] bool rename(std::string_view name, std::string_view newName, Directory directory,
                            bool replace = true) const;
  bool remove(std::string_view name, Directory directory) const;

 private:
  std::string writablePath(std::string_view name, Directory directory) const;

  Folders folders_;
};

}  // namespace bw
