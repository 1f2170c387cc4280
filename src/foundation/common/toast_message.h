#pragma once

#include <optional>
#include <string>

#include "foundation/services.h"
#include "platform/display/group.h"
#include "platform/display/text.h"

namespace bw {

struct ToastDef {
  std::string text;
  // Added to the base font size.
  double sizeOffset = 0;
  std::string font = kSystemFont;
  // Unless given, it hangs centred from the top edge and hides just above it.
  std::optional<double> x, showY, hideY;
  // Of the balloon.
  double xScale = 1;
  double yScale = 1;
};

// A speech balloon that slides in from the top, stays for two seconds and slides out again.
class ToastMessage : public Group {
 public:
  ToastMessage(Attach at, const ScreenMetrics& screen, const ToastDef& def);

  // Showing it again starts its time anew.
  void show();
  // Without an offset, that of its creation applies.
  void show(std::string text, std::optional<double> sizeOffset = {});
  void hide(Ms delay = {});

  // From show() until it starts to leave.
  bool shown() const { return shown_; }
  Text& textObject() const { return *textObject_; }

 private:
  double sizeOffset_;
  double showY_;
  double hideY_;
  Text* textObject_;
  bool shown_ = false;
};

inline ToastMessage& createToastMessage(Group& parent, const Services& services, const ToastDef& def = {}) {
  return parent.add<ToastMessage>(services.screen, def);
}

}  // namespace bw
