/*
 * Starts child programs through posix_spawnp and ties their lives to a call or an object. runToEnd
 * blocks until its child has ended, while Companion and VirtualDisplay keep a pid from constructor
 * to destructor, which sends SIGTERM and then reaps the child. VirtualDisplay and ScratchHome also
 * change this process's environment. Since spawn hands `environ` to the child, both must exist
 * before a program that should see their settings is started.
 */
#include "processes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace bw::bench {
namespace {

// The window opens as large as the desktop allows once its frame is set aside.
constexpr const char* kScreen = "1032x816x24";

// The argument array borrows the strings' own buffers, so `words` must hold at least the program's
// name and stay unchanged during the call.
int spawn(const std::vector<std::string>& words, posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + words.front());
  }
  return pid;
}

int waitFor(int pid) {
  int status = 0;
  // A signal handled here can interrupt the wait with EINTR while the child still runs, so the
  // wait is repeated.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace

std::string runToEnd(const std::vector<std::string>& words) {
  int pipe[2];
  // Both ends close themselves when the child executes its program; only the copy that dup2 puts
  // on standard output stays open there. With our write end closed too, the read loop meets the
  // end of the output when the child lets go of it.
  if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  const int pid = spawn(words, &actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);

  std::string output;
  char buffer[4096];
  // Reading comes before waiting: a child that fills the pipe blocks until someone reads, and
  // would never end if we waited first.
  for (ssize_t got = 0; (got = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) output.append(buffer, static_cast<std::size_t>(got));
    if (got < 0 && errno != EINTR) break;
  }
  ::close(pipe[0]);
  const int status = waitFor(pid);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(words.front() + " failed");
  return output;
}

Companion::Companion(const std::vector<std::string>& words) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_ = spawn(words, &actions);
  posix_spawn_file_actions_destroy(&actions);
}

Companion::~Companion() {
  ::kill(pid_, SIGTERM);
  waitFor(pid_);
}

VirtualDisplay::VirtualDisplay() {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // Only the read end is closed in the child. The write end must keep its number there, because
  // that number is passed as the -displayfd argument.
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  pid_ = spawn({"Xvfb", "-nolisten", "tcp", "-noreset", "-displayfd", std::to_string(pipe[1]), "-screen", "0", kScreen},
               &actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  std::string name = ":";
  // Xvfb writes its display number and a newline once it is ready, so "7\n" gives ":7". If it ends
  // before that, read returns 0 and the name stays ":".
  for (char digit = 0; ::read(pipe[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  ::close(pipe[0]);
  if (name == ":") {
    ::kill(pid_, SIGTERM);
    waitFor(pid_);
    throw std::runtime_error("Xvfb did not start; it is needed for a real window");
  }
  ::setenv("DISPLAY", name.c_str(), 1);
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
  ::unsetenv("DISPLAY");
  ::kill(pid_, SIGTERM);
  waitFor(pid_);
}

ScratchHome::ScratchHome() {
  path_ = (std::filesystem::temp_directory_path() / "bramblewick-bench-XXXXXX").string();
  // mkdtemp replaces the X's inside path_ itself, so from here on path_ is the real folder name.
  if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  // The sound library keeps its sockets in the runtime folder, or else in a new folder of the temporary one.
  for (const auto& [variable, folder] :
       {std::pair{"XDG_DATA_HOME", "/data"}, std::pair{"XDG_CACHE_HOME", "/cache"},
        std::pair{"XDG_CONFIG_HOME", "/config"}, std::pair{"XDG_RUNTIME_DIR", "/run"}}) {
    ::setenv(variable, (path_ + folder).c_str(), 1);
  }
  std::filesystem::create_directory(path_ + "/run");
  std::filesystem::permissions(path_ + "/run", std::filesystem::perms::owner_all);
}

ScratchHome::~ScratchHome() {
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace bw::bench
