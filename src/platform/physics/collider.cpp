/*
 * Tells the physics system when colliders are created, changed or destroyed, and moves rigid
 * bodies by velocity times the step's length.
 */
#include "platform/physics/collider.h"

#include "platform/core/time.h"
#include "platform/physics/physics.h"

namespace ember {

void Collider::SetOffset(Vec2 offset) {
  _offset = offset;
  OnMoved();
}

void Collider::Resize(Vec2 size) {
  _size = size;
  OnMoved();
}

void Collider::OnCreate() {
  Use<Physics>().Add(*this);
  WatchMoves();
}

void Collider::OnMoved() {
  // Changes made while the serial is 0 are not reported.
  if (_serial != 0) Use<Physics>().MarkChanged(*this);
}

void Collider::OnDestroy() { Use<Physics>().Remove(*this); }

void RigidBody::FixedUpdate() { SetPosition(Position() + Vec3{velocity * Time::Delta(), 0}); }

}  // namespace ember
