#pragma once

#include "blocks/block_kind.h"
#include "foundation/common/random_table.h"

namespace bw {

// A touch throws its handle over and switches every fan and plasma field of its level. It also chooses the one sound
// that the fans, and the one that the fields, make together.
class Lever : public Block {
 public:
  Lever(Attach at, const BlockArgs& args);

  std::vector<Node*> getFrontObjects() override { return {handleBody_.get()}; }
  void initBlockInMatrix() override { chooseFirstSounds(); }
  void goneOnPreviousMatrix() override { touch.remove(); }
  void reset() override;
  void destroy() override;

 private:
  void addHandle(const std::string& dir);
  void addBase(const std::string& dir);
  void chooseFirstSounds() const;
  void onTouchBegan();
  void flipLever();
  void switchLevel() const;
  void putHandleBack();

  Node* handle_ = nullptr;
  // A body stands at its node's local position, so the handle's has a node of its own, in the chapter's plane.
  Ref<Node> handleBody_;
  double targetRot_ = 0;
  Ms prevTouchTime_;
  RandomTable<> leverSounds_;
};

}  // namespace bw
