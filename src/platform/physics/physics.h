#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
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

  // Every collider along a ray without end, nearest first and in order of creation at one
  // distance; those around its origin come at 0.
  static std::vector<RayHit> Raycast(Vec2 origin, Vec2 direction);

  // The first hit of `Raycast` that `accepts`, or none. The ray goes no farther than that hit, so
  // a look along a long row costs what its near end holds.
  static std::optional<RayHit> RaycastFirst(Vec2 origin, Vec2 direction,
                                            const std::function<bool(Collider&)>& accepts);

  // Whether the ray meets one of the object's own colliders where `Raycast` would find it.
  static bool Meets(const GameObject& object, Vec2 origin, Vec2 direction);

  // Every collider that overlaps the box, in order of creation.
  static std::vector<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size);

 private:
  friend class Collider;

  struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkChanged(Collider& collider);

  void Step() override;
  void PlaceChanged();
  void Place(Collider& collider);
  void Query(const Box& area, std::vector<Collider*>& found) const;
  // Offers each collider that the ray meets, in no order, with its distance, to `visit`, which
  // answers how far the ray still has to go.
  void CastRay(Vec2 origin, Vec2 direction, const std::function<float(Collider&, float)>& visit);
  static std::optional<float> DistanceAlong(const Collider& collider, Vec2 origin, Vec2 direction);
  void FindContacts(Collider& collider);
  static bool Overlap(const Collider& collider, const Box& bounds, bool round);
  static void Separate(Collider& a, Collider& b);
  static void Notify(Collider& collider, Collider& other, void (Component::*callback)(Collider&));

  // The tree answers rays; the cells answer areas, which the search for contacts asks about
  // every collider that moved.
  std::unique_ptr<b2DynamicTree> _tree;
  CellIndex _cells;
  std::vector<Ref<Collider>> _unplaced;
  std::vector<Ref<Collider>> _changed;
  std::vector<Collider*> _nearby;
  std::vector<Contact> _entered;
  std::vector<Contact> _exited;
  // Each object's own colliders, so that asking about one object never searches its components.
  std::unordered_map<const GameObject*, std::vector<Collider*>> _byObject;
  std::uint64_t _lastSerial = 0;
};

}  // namespace ember
