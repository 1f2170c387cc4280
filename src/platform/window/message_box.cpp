#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/display/bitmap.h"
#include "platform/display/text_layout.h"
#include "platform/window/window.h"

namespace bw {
namespace {

// In pixels.
constexpr int kBoxWidth = 520;
constexpr int kMargin = 32;
constexpr double kTextSize = 20;
constexpr Color kInk{0.15, 0.15, 0.15};
// The desktop's box draws each line whole, however long; lines of this many letters fit any screen.
constexpr int kBoxLineLetters = 60;
// Between two looks for the box's events, in milliseconds.
constexpr Uint32 kPollPause = 15;

// The text on white, opaque.
Bitmap letter(const std::string& text) {
  const TextLayout layout(text, {.fontSize = kTextSize, .width = kBoxWidth - 2.0 * kMargin});
  const int height = static_cast<int>(std::ceil(layout.size().height)) + 2 * kMargin;
  Bitmap page = layout.render(1, {kMargin, kMargin}, kBoxWidth, height, kInk);
  for (std::size_t i = 0; i + 3 < page.rgba.size(); i += 4) {
    // The glyphs' colours are premultiplied, so white shows through by what their alpha leaves.
    const int through = 255 - page.rgba[i + 3];
    for (int channel = 0; channel < 3; ++channel) page.rgba[i + channel] += static_cast<std::uint8_t>(through);
    page.rgba[i + 3] = 255;
  }
  return page;
}

// Drawn by the game, without OpenGL, so that it shows the same on every desktop. SDL's own needs a dialog program or
// fonts of X's own, which many desktops lack, and forks the game to show it. It closes when a key or a mouse button is
// let go, or at its close button. False when it cannot be shown.
bool showOwnMessageBox(const std::string& title, const std::string& text) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) return false;
  Bitmap page = letter(text);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, page.width,
                                        page.height, SDL_WINDOW_ALWAYS_ON_TOP);
  SDL_Surface* picture = page.empty() ? nullptr
                                      : SDL_CreateRGBSurfaceWithFormatFrom(page.rgba.data(), page.width, page.height,
                                                                           32, page.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool shown = window && picture;
  // Polled, not waited for: SDL ends a wait by sending the window an event over a second connection, and should that
  // event reach the display after the window is gone, Xlib ends the process with an error.
  for (bool open = shown, drawn = false; open;) {
    if (!drawn) {
      if (SDL_Surface* screen = SDL_GetWindowSurface(window)) {
        SDL_BlitSurface(picture, nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(window);
      }
      drawn = true;
    }
    SDL_Event event;
    if (!SDL_PollEvent(&event)) {
      SDL_Delay(kPollPause);
      continue;
    }
    const bool closed = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE;
    open = !closed && event.type != SDL_QUIT && event.type != SDL_KEYUP && event.type != SDL_MOUSEBUTTONUP;
    drawn = event.type != SDL_WINDOWEVENT;
  }
  if (picture) SDL_FreeSurface(picture);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return shown;
}

int lettersIn(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// Breaks the text into lines at its blanks, where it has any.
std::string wrappedForBox(const std::string& text) {
  std::string lines;
  int lineLetters = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word(text.data() + start, end - start);
    if (lineLetters > 0 && lineLetters + 1 + lettersIn(word) > kBoxLineLetters) {
      lines += '\n';
      lineLetters = 0;
    } else if (start > 0) {
      lines += ' ';
      ++lineLetters;
    }
    lines += word;
    lineLetters += lettersIn(word);
    start = end + 1;
  }
  return lines;
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& text) {
  // Nothing at all where there is no display to show a box on.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
  if (!showOwnMessageBox(title, text))
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrappedForBox(text).c_str(), nullptr);
}

}  // namespace bw
