#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/time.h"

struct SDL_Window;

namespace bw {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// There is no display, or no OpenGL ES 3 on it. The message is one line for the player.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowDef {
  std::string title;
  // The class by which a dock groups the window with the desktop entry: the entry's name.
  std::string appId;
  // A picture file, square.
  std::string icon;
  // With this the window is only a buffer of that size: it needs no display and gets no input.
  std::optional<PixelSize> offscreen;
};

// A window with an OpenGL ES 3 context. It opens as large as fits the desktop.
class Window {
 public:
  // Throws WindowError.
  explicit Window(const WindowDef& def);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  PixelSize pixels() const;
  // In the units of the mouse, which on a dense display are larger than pixels.
  Size points() const;
  // The time between two pictures of the display.
  Ms refreshPeriod() const;

  // Between the window and the whole screen, which keeps the content's shape.
  void toggleFullScreen();

  void makeCurrent();
  // Shows the back buffer.
  void present();
  // Whether the back buffer still holds what it showed once it has been shown, so that a frame need only draw what
  // changes.
  bool keepsPicture() const { return keepsPicture_; }

 private:
  void open(const WindowDef& def);
  void close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool keepsPicture_ = false;
};

// The largest size within `room` whose shape lies between 4:3 and 16:9.
PixelSize largestWindowIn(PixelSize room);

// Hands an address to the desktop's browser, without a shell.
bool openInBrowser(const std::string& address);

// Tells the player, in a box of the desktop, why the game cannot go on. Started from a menu, nobody sees standard
// error. Without a display it does nothing. Needs no window of the game's own.
void showMessageBox(const std::string& title, const std::string& text);

}  // namespace bw
