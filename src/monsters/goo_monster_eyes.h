#pragma once

#include "foundation/common/eye_look.h"
#include "platform/display/group.h"
#include "platform/display/pictures.h"

namespace bw {

// The goo monster's one eye, with its lid.
class GooMonsterEyes : public Group {
 public:
  GooMonsterEyes(Attach at, const SheetPtr& bodySheet);

  // Blinks now and from time to time, and glances about.
  void wake();
  // Half shut and looking low, until it is woken.
  void close();
  void look(LookRequest request = {}) { gaze_.look(std::move(request)); }

 private:
  void blink();
  // Steps the lid to that offset of its mask. `then` runs one step after it has arrived.
  void moveLid(double maskY, Callback then);

  EyeLook gaze_;
  Group& lid_;
};

}  // namespace bw
