#pragma once

#include <string>

#include "platform/views/modal.h"

namespace bw {

class VideoView;

// Streams a film over the whole screen. A tap pauses it or plays on; its cross, its end or an error closes it.
class FullScreenPlayer : public Modal {
 public:
  FullScreenPlayer(Attach at, const std::string& address, Callback onDismiss = {});

  const VideoView& video() const { return *video_; }

 private:
  void addControls();
  void fitToScreen();

  VideoView* video_ = nullptr;
};

}  // namespace bw
