#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/cell_index.h"

namespace ember {

// A shape that takes part in contacts and queries. It follows its object's position and scale.
// Two colliders touch when they overlap, at least one is a trigger, and they are not below the
// same root object. Disabling a collider raises exits; destroying one raises none.
class Collider : public Component {
 public:
  const Vec2& Offset() const { return _offset; }
  void SetOffset(Vec2 offset);

  // The colliders that this one touched at the last physics step.
  std::vector<Ref<Collider>> Touching() const { return {_touching.begin(), _touching.end()}; }

  Box Bounds() const { return Object().ToWorld().Bounds(Box::Around(_offset, _size)); }

  // Set it in the template. Walls and blocks are no triggers, so they never test each other.
  bool isTrigger = true;

 protected:
  Collider(Vec2 size, Vec2 offset, bool round) : _size(size), _offset(offset), _round(round) {}

  void Resize(Vec2 size);

  Vec2 _size;

 private:
  friend class Physics;

  void OnCreate() override;
  void OnEnable() override { OnMoved(); }
  void OnDisable() override { OnMoved(); }
  void OnMoved() override;
  void OnDestroy() override;

  Vec2 _offset;
  bool _round;
  std::uint64_t _serial = 0;
  int _proxy = -1;
  CellSpan _cells;
  Box _bounds;
  bool _needsPlacing = false;
  bool _needsContacts = false;
  std::vector<Collider*> _touching;
};

// A rectangle along the world's axes.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 size, Vec2 offset = Vec2{0}) : Collider(size, offset, false) {}

  const Vec2& Size() const { return _size; }
  void SetSize(Vec2 size) { Resize(size); }
};

// A disc.
class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius, Vec2 offset = Vec2{0})
      : Collider(Vec2{2 * radius}, offset, true) {}
};

// Moves its object at a steady velocity; nothing stops it.
class RigidBody final : public Component {
 public:
  Vec2 velocity{0};

 private:
  void FixedUpdate() override;
};

}  // namespace ember
