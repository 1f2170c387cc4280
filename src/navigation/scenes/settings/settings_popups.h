#pragma once

#include <functional>
#include <string>

#include "foundation/services.h"
#include "platform/display/group.h"

namespace bw {

class Shape;
class Text;

struct PopupButtonDef {
  std::string text;
  double buttonFontOffset = 0;
  double maxTitleW = 460;
  // Called once, and then `closeFunc`.
  std::function<void()> tapAction;
  std::function<void()> closeFunc;
  std::function<bool()> isInteractive;
};

// A black pill with a word on it that acts once.
class PopupButton : public Group {
 public:
  PopupButton(Attach at, const Services& services, PopupButtonDef def);

 private:
  void onTapped();

  PopupButtonDef def_;
  Shape* back_ = nullptr;
  bool enabled_ = true;
};

struct ConfirmPopupDef {
  std::string title;
  std::string text;
  double textFontOffset = 0;
  std::string yesText;
  double yesFontOffset = 0;
  std::function<void()> yesAction;
  std::string cancelText;
  double cancelFontOffset = 0;
  double backScaleX = 1;
  double backScaleY = 1;
  std::string id;
  std::function<bool()> isInteractive;
  // Runs when the popup starts to close, however it closes.
  std::function<void(const std::string& id)> onClose;
};

// A question with a yes and a cancel button, over a dark veil that closes it at a touch.
class ConfirmPopup : public Group {
 public:
  ConfirmPopup(Attach at, const Services& services, ConfirmPopupDef def);

  // Only while it is still on screen.
  void close();
  bool isOnScreen() const { return onScreen_; }

 private:
  ConfirmPopupDef def_;
  Group* card_ = nullptr;
  bool onScreen_ = true;
};

// Help for a device that plays no sound, over a pale veil.
class SoundProblemsPopup : public Group {
 public:
  SoundProblemsPopup(Attach at, const Services& services, std::function<void()> onClosed);

  // Acts once.
  void close();

 private:
  std::function<void()> onClosed_;
  Group* card_ = nullptr;
  bool closing_ = false;
};

}  // namespace bw
