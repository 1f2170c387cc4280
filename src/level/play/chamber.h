#pragma once

#include <functional>

#include "foundation/types/difficulty.h"
#include "level/play/ufo.h"

namespace bw {

class Camera;
class CommonLevel;

// What the end of a chapter asks of the game scene.
class ChamberListener {
 public:
  // The character has entered the last level, and has reached its middle.
  virtual void enterEndLevel() = 0;
  virtual void enterEndLevelCenter() = 0;
  // The character is aboard; there is no way back from here.
  virtual void onBoarded() = 0;
  virtual void offerHardMode(std::function<void(bool accepted)> answer) = 0;
  virtual void finishChapter() = 0;

 protected:
  ~ChamberListener() = default;
};

// The end of a chapter, in its last level: the chapter is recorded as finished, and the UFO beams the character up
// and carries it off.
class Chamber : public Group {
 public:
  Chamber(Attach at, CommonLevel& level, Camera& camera, ChamberListener& listener);

  // Brings it in front of everything, once the last level is near.
  void initFinalChamber();
  void onEnter();
  void onEnterCenter();

 private:
  void freezeCharacter();
  void recordChapter();
  void startUfo();
  void hop();
  void onArrived();
  void beamUp();
  void onBeamOff();
  void depart();
  void speedAway();
  void wobble(int timesLeft);

  CommonLevel& level_;
  Camera& camera_;
  ChamberListener& listener_;
  Avatar& character_;
  Difficulty diffMode_;
  SoundsTable soundsTable_;
  Ufo& ufo_;
};

}  // namespace bw
