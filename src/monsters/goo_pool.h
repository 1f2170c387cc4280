#pragma once

#include "platform/display/group.h"

namespace bw {

class Sprite;

// The bubbling goo that fills a goo monster's cell, in front of the monster.
class GooPool : public Container {
 public:
  explicit GooPool(Attach at);

  // Until this is called it shows a still.
  void start();
  // Either splash starts over when it is asked for again.
  void splash();
  void splashSmall();

 private:
  Sprite& goo_;
};

}  // namespace bw
