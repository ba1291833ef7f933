#pragma once

#include <memory>
#include <vector>

#include "platform/core/system.h"
#include "platform/physics/collider.h"

class b2DynamicTree;

namespace ember {

struct RayHit {
  Ref<Collider> collider;
  float distance = 0;
};

// Finds contacts and answers queries. Only colliders that changed cost anything in a step.
class Physics final : public System {
 public:
  Physics();
  ~Physics() override;

  // Every collider along a ray without end, nearest first; those around its origin come at 0.
  static std::vector<RayHit> Raycast(Vec2 origin, Vec2 direction);

  // Every collider that overlaps the box, in order of creation.
  static std::vector<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size);

 private:
  friend class Collider;

  struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
  };

  void Add(Collider& collider) { collider._serial = ++_lastSerial; }
  void Remove(Collider& collider);
  void MarkChanged(Collider& collider);

  void Step() override;
  void PlaceChanged();
  void Place(Collider& collider);
  void Query(const Box& area, std::vector<Collider*>& found) const;
  void FindContacts(Collider& collider);
  static bool Overlap(const Collider& collider, const Box& bounds, bool round);
  static void Separate(Collider& a, Collider& b);
  static void Notify(Collider& collider, Collider& other, void (Component::*callback)(Collider&));

  std::unique_ptr<b2DynamicTree> _tree;
  std::vector<Ref<Collider>> _unplaced;
  std::vector<Ref<Collider>> _changed;
  std::vector<Collider*> _nearby;
  std::vector<Contact> _entered;
  std::vector<Contact> _exited;
  std::uint64_t _lastSerial = 0;
};

}  // namespace ember
