#pragma once

#include <string>

#include "platform/views/modal.h"

namespace bw {

struct AlertDef {
  // May be empty.
  std::string title;
  std::string message;
  std::string button;
  Callback onDismiss;
};

// A message with one button.
class Alert : public Modal {
 public:
  Alert(Attach at, const AlertDef& def);

  Node& button() const { return *button_; }

 private:
  Group* button_ = nullptr;
};

}  // namespace bw
