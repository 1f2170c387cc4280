#include "monsters/goo_monster_top.h"

#include "foundation/common/bodies.h"
#include "level/model/common_level.h"
#include "platform/display/shapes.h"

namespace bw {

GooMonsterTop::GooMonsterTop(Attach at, const BlockArgs& args) : Block(at, args) {
  // Narrower than the monster's own pillar, which blocks therefore meet first.
  add<Rect>(0, 0, 50, 128);
  alpha = defAlpha = 0;
  isDynamic = true;
  ignoreCollisionGeneric = true;
  addPhBody({.obj = *this, .isStatic = true, .filter = kFilterWithAll, .friction = kDefaultFriction});
}

void GooMonsterTop::switchBody(bool solid) {
  setBodyActive(solid);
  if (solid) return;
  inactive = true;
  level().moveBlockToMatrixInactive(*this);
}

}  // namespace bw
