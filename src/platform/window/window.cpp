#include "platform/window/window.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/concat.h"

namespace bw {
namespace {

constexpr PixelSize kSmallestWindow{320, 240};
constexpr PixelSize kAssumedDesktop{1280, 800};
// A window's frame is not known before the window is shown.
constexpr PixelSize kRoomForFrame{8, 48};
constexpr int kAssumedRefreshRate = 60;
// Drawing in software otherwise starts two threads for each processor, which mostly wait on each other; the game
// draws at most one frame a display refresh, and this many share that work well.
constexpr const char* kSoftwareDrawingThreads = "2";

[[noreturn]] void fail(const char* what) {
  std::string reason = SDL_GetError();
  std::ranges::replace(reason, '\n', ' ');
  throw WindowError(concat(what, " (", reason, ")"));
}

// SDL reads the window's class from the environment only; the others are hints, which fall back on it too.
void nameApp(const std::string& appId) {
  if (appId.empty()) return;
  for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS", SDL_HINT_APP_NAME}) {
    ::setenv(name, appId.c_str(), 1);
  }
}

void setIcon(SDL_Window* window, const std::string& icon) {
  if (icon.empty()) return;
  if (SDL_Surface* picture = IMG_Load(icon.c_str())) {
    SDL_SetWindowIcon(window, picture);
    SDL_FreeSurface(picture);
  }
}

void chooseDriver(bool offscreen) {
  ::setenv("LP_NUM_THREADS", kSoftwareDrawingThreads, 0);
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing reads the events of such a window, so a signal turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return;
  }
  // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
  // Through GLX a missing graphics driver ends the process inside Xlib; EGL reports it, and we say it in one line.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  ::setenv("EGL_LOG_LEVEL", "fatal", 0);
  // A finger or the mouse must not also be reported as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

PixelSize sizeForDesktop() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return largestWindowIn(kAssumedDesktop);
  return largestWindowIn({std::max(usable.w - kRoomForFrame.width, kSmallestWindow.width),
                          std::max(usable.h - kRoomForFrame.height, kSmallestWindow.height)});
}

// The leak checker cannot name a library that has been unloaded, so it could not tell the graphics driver's caches
// from ours. In a build that checks, every library that the context brought in stays until the process ends.
void keepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  std::vector<std::string> loaded;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t /*size*/, void* names) {
        if (*library->dlpi_name) static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &loaded);
  for (const std::string& name : loaded) ::dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

// Through EGL, which the window uses on every desktop but where it is missing, a window may be asked to keep its
// picture when it shows it.
bool askToKeepPicture() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  EGLint behaviour = 0;
  return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
         behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

Window::Window(const WindowDef& def) {
  chooseDriver(def.offscreen.has_value());
  nameApp(def.appId);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // The next window of this process chooses afresh.
  for (const char* hint : {SDL_HINT_VIDEODRIVER, SDL_HINT_NO_SIGNAL_HANDLERS}) SDL_ResetHint(hint);
  if (!started) fail("no display was found");
  try {
    open(def);
  } catch (const WindowError&) {
    close();
    throw;
  }
}

Window::~Window() {
  close();
}

void Window::open(const WindowDef& def) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const PixelSize size = def.offscreen ? *def.offscreen : sizeForDesktop();
  window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) fail("OpenGL ES 3 is not available");
  keepLibrariesLoaded();
  keepsPicture_ = askToKeepPicture();
  if (def.offscreen) return;

  SDL_SetWindowMinimumSize(window_, kSmallestWindow.width, kSmallestWindow.height);
  setIcon(window_, def.icon);
  SDL_GL_SetSwapInterval(1);
}

void Window::close() {
  if (context_) SDL_GL_DeleteContext(context_);
  // A wait for events that a close ended has SDL send the window an event over a second connection. Hiding it first
  // waits for the display to answer, so that the event reaches the window before it goes; one that came after would
  // have Xlib end the process with an error.
  if (window_) SDL_HideWindow(window_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::pixels() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return {std::max(size.width, 1), std::max(size.height, 1)};
}

Size Window::points() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {std::max(1.0 * width, 1.0), std::max(1.0 * height, 1.0)};
}

Ms Window::refreshPeriod() const {
  SDL_DisplayMode mode;
  const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0;
  return Ms{1s} / (known ? mode.refresh_rate : kAssumedRefreshRate);
}

void Window::toggleFullScreen() {
  const bool isFull = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::makeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

void Window::present() {
  SDL_GL_SwapWindow(window_);
}

PixelSize largestWindowIn(PixelSize room) {
  const int width = std::min(room.width, room.height * 16 / 9);
  return {width, std::min(room.height, width * 3 / 4)};
}

bool openInBrowser(const std::string& address) {
  return SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace bw
