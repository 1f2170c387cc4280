/*
 * Ties a block to its level and forwards physics calls to the body of its node, with neutral
 * answers when there is none: inactive, gravity scale 1, velocity zero.
 */
#include "level/model/block.h"

#include "level/model/common_level.h"
#include "platform/physics/body.h"

namespace bw {

// The level is kept by reference, so it must outlive the block.
Block::Block(Attach at, const BlockSite& site)
    : Group(at),
      Draggable(static_cast<Node&>(*this)),
      myName(site.name),
      cell(site.cell),
      soundsTable(site.level.services().sounds, this),
      level_(site.level) {}

Ms Block::now() const {
  return level_.now();
}

bool Block::isBodyActive() const {
  return body() && body()->isActive();
}

void Block::setBodyActive(bool active) {
  if (body()) body()->setActive(active);
}

double Block::gravityScale() const {
  return body() ? body()->gravityScale() : 1;
}

void Block::setGravityScale(double scale) {
  // Without a body the value is dropped, not stored for later.
  if (body()) body()->setGravityScale(scale);
}

Vec2 Block::velocity() const {
  return body() ? body()->linearVelocity() : Vec2{};
}

void Block::setVelocity(Vec2 velocity) {
  if (body()) body()->setLinearVelocity(velocity);
}

void Block::stopBody() {
  if (!body()) return;
  body()->setLinearVelocity({});
  body()->setAngularVelocity(0);
}

}  // namespace bw
