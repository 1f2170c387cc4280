#pragma once

#include <functional>

#include "foundation/services.h"
#include "platform/display/group.h"

namespace bw {

class Language;

// Asks, over the dimmed game, whether to go on in hard mode. It takes one answer and then fades for good.
class DifficultyDialog : public Group {
 public:
  DifficultyDialog(Attach at, Services& services, std::function<void(bool accepted)> answer);

 private:
  void addTexts(Language& language);
  void addButton(bool accepts);
  void close(bool accepted);

  std::function<void(bool accepted)> answer_;  // empty once given
  Ref<Group> panel_;
};

}  // namespace bw
