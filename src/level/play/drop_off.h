#pragma once

#include "level/play/ufo.h"

namespace bw {

class Camera;
class CommonLevel;

// The opening of a chapter: the UFO flies in with the character, beams it down into level 1 and leaves. It lies in
// that level's group.
class DropOff : public Group {
 public:
  DropOff(Attach at, CommonLevel& level, Camera& camera);

  void startUfo();

 private:
  void onArrived();
  void beamDown();
  void release();
  void leave();

  CommonLevel& level_;
  Camera& camera_;
  Avatar& character_;
  SoundsTable soundsTable_;
  Ref<Ufo> ufo_;
};

}  // namespace bw
