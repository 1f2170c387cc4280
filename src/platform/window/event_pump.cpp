/*
 * Turns SDL events into touches, wheel turns, keys and text for the runtime's input, and into
 * exit, suspend and resume for its device. Each pass of the main loop calls pump, which empties
 * the queue through handle, one handler to an event. Mouse and finger positions become fractions
 * of the window, then meet in postTouch, which maps them to content. Window events only set flags,
 * which the loop reads once pump is done, and tell the game of a suspend or resume.
 */
#include "platform/window/event_pump.h"

#include <SDL.h>

#include "platform/display/letterbox.h"
#include "platform/input/input.h"
#include "platform/runtime.h"
#include "platform/window/window.h"

namespace bw {
namespace {

// No real finger has a negative number.
constexpr TouchId kMouseFinger = -1;

// A key not listed gives nothing, and handleKey drops it. Letters are absent because typed
// characters come as SDL_TEXTINPUT instead.
std::optional<KeyName> keyNameOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_AC_BACK: return KeyName::back;
    case SDLK_BACKSPACE: return KeyName::deleteBack;
    case SDLK_DELETE: return KeyName::deleteForward;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyName::enter;
    case SDLK_ESCAPE: return KeyName::escape;
    case SDLK_LEFT: return KeyName::left;
    case SDLK_RIGHT: return KeyName::right;
    case SDLK_HOME: return KeyName::home;
    case SDLK_END: return KeyName::end;
    default: return std::nullopt;
  }
}

// F11 and Alt+Enter, as in most desktop games.
bool isFullScreenKey(const SDL_Keysym& key) {
  const bool isEnter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  return key.sym == SDLK_F11 || (isEnter && (key.mod & KMOD_ALT) != 0);
}

}  // namespace

void EventPump::pump() {
  // Comes before the queue is emptied, so a focus that moves while these events are handled is
  // followed at the next pump.
  followKeyboardFocus();
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void EventPump::waitForEvent(Ms longest) {
  // With a null event SDL leaves what it finds in the queue, so the next pump still handles it.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

void EventPump::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return runtime_.device().requestExit();
    case SDL_WINDOWEVENT: return handleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return handleMouse(event);
    case SDL_MOUSEWHEEL: return handleWheel(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return handleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event);
    case SDL_TEXTINPUT: return runtime_.input().postText({.text = event.text.text});
    case SDL_TEXTEDITING: return runtime_.input().postText({.text = event.edit.text, .isComposing = true});
    default: return;
  }
}

void EventPump::handleMouse(const SDL_Event& event) {
  const auto post = [this](TouchPhase phase, int x, int y) {
    // The half aims at the middle of the point: in a window 800 wide, x = 0 gives 0.5 / 800 and x
    // = 799 gives 799.5 / 800, so neither edge is reached. The size is at least 1 by 1, so the
    // division is sound.
    const Size window = window_.points();
    postTouch(kMouseFinger, phase, {(x + 0.5) / window.width, (y + 0.5) / window.height});
  };
  if (event.type == SDL_MOUSEMOTION) {
    // Motion counts only with the left button held, as a finger that isn't down can't move.
    if (event.motion.state & SDL_BUTTON_LMASK) post(TouchPhase::moved, event.motion.x, event.motion.y);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    post(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended, event.button.x, event.button.y);
  }
}

void EventPump::handleWheel(const SDL_Event& event) {
  const SDL_MouseWheelEvent& wheel = event.wheel;
  // SDL negates the amounts when the desktop scrolls the other way round; this turns them back.
  const double sense = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
  if (const std::optional<Vec2> place = toContent({wheel.mouseX + 0.5, wheel.mouseY + 0.5})) {
    runtime_.input().postWheel(*place, Vec2{wheel.preciseX, wheel.preciseY} * sense);
  }
}

void EventPump::handleFinger(const SDL_Event& event) {
  // A touchpad moves the mouse; its fingers are not on the picture.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::began
                           : event.type == SDL_FINGERUP ? TouchPhase::ended
                                                        : TouchPhase::moved;
  postTouch(event.tfinger.fingerId, phase, {event.tfinger.x, event.tfinger.y});
}

void EventPump::handleKey(const SDL_Event& event) {
  // The game hears neither the press nor its release, wherever Alt is by then.
  if (event.type == SDL_KEYDOWN && isFullScreenKey(event.key.keysym)) {
    // A held key repeats its press, which would switch back and forth. The repeats are still
    // swallowed.
    if (!event.key.repeat) window_.toggleFullScreen();
    // Only the key is kept, not Alt, so Enter's release is matched even if Alt was let go first.
    fullScreenKey_ = event.key.keysym.sym;
    return;
  }
  if (event.type == SDL_KEYUP && event.key.keysym.sym == fullScreenKey_) {
    fullScreenKey_ = 0;
    return;
  }
  // Only typing wants a held key to repeat.
  if (event.key.repeat && !runtime_.input().keyboardFocus()) return;
  if (const std::optional<KeyName> key = keyNameOf(event.key.keysym.sym)) {
    runtime_.input().postKey(*key, event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up);
  }
}

void EventPump::handleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return setSuspended(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setSuspended(false);
    case SDL_WINDOWEVENT_EXPOSED:
    // The flag stays set until takeExposed, so several of these events cost one repaint.
    case SDL_WINDOWEVENT_SIZE_CHANGED: isExposed_ = true; return;
    default: return;
  }
}

void EventPump::setSuspended(bool suspended) {
  // Several window events can report the same state; the game hears only of a change.
  if (suspended == suspended_) return;
  suspended_ = suspended;
  // Fingers may lift unseen while the window is away, so their touches end before the game hears
  // of the suspend.
  if (suspended) runtime_.input().cancelAllTouches();
  runtime_.device().system.emit(suspended ? SystemEvent::suspend : SystemEvent::resume);
}

// An input method or an on-screen keyboard is wanted only while something takes text.
void EventPump::followKeyboardFocus() {
  const bool wanted = runtime_.input().keyboardFocus() != nullptr;
  // Asks SDL for its state, so that text input is started or stopped only when that differs from
  // what is wanted.
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void EventPump::postTouch(TouchId finger, TouchPhase phase, Vec2 place) {
  const Size window = window_.points();
  if (const std::optional<Vec2> position = toContent({place.x * window.width, place.y * window.height})) {
    runtime_.input().postTouch(finger, phase, *position);
  }
}

// The letterbox is worked out afresh each time, since the window may have changed its size or left the full screen.
std::optional<Vec2> EventPump::toContent(Vec2 point) const {
  // The letterbox maps content to window, so its inverse is needed here. Nothing is clipped: a
  // point beyond the content is still returned.
  const std::optional<Affine> inverse = contentToWindow(runtime_.screen(), window_.points()).inverse();
  if (!inverse) return std::nullopt;
  return inverse->apply(point);
}

}  // namespace bw
