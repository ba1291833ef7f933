/*
 * Keeps every placed collider's bounds in a Box2D tree, which answers rays, and in a cell index,
 * which answers areas. A change only puts a collider on two waiting lists: the next query or step
 * empties the first by updating the tree and the cells, and a step empties the second by searching
 * for contacts. That search compares what overlaps now with what each collider remembers touching,
 * and the differences become exit and enter callbacks. The memory of a contact lies with both
 * colliders, so it has to be made and broken on both sides together.
 */
#include "platform/physics/physics.h"

#include <box2d/b2_dynamic_tree.h>

#include <cmath>
#include <optional>
#include <tuple>

#include "platform/core/world.h"

namespace ember {
namespace {

constexpr int kNoProxy = -1;
constexpr float kRayLength = 10000;
// How far past the nearest hit wanted a ray still looks, so that rounding never cuts off a tie.
constexpr float kClipMargin = 0.01f;
// Farther out than this a collider touches nothing; it also keeps NaN away from the tree.
constexpr float kWorldLimit = 1e5f;

b2AABB ToTree(const Box& box) { return {{box.min.x, box.min.y}, {box.max.x, box.max.y}}; }

// Both the centre and the extent are limited: a box 100000 wide is outside even when centred on
// the origin. A size that is NaN fails the comparison and so counts as outside too.
bool InsideWorld(const Box& box) {
  return Box::Around(Vec2{0}, Vec2{2 * kWorldLimit}).Contains(box.Centre()) &&
         glm::length(box.Size()) < kWorldLimit;
}

// Measures from the disc's centre to the nearest point of the box. Touching is not overlapping: a
// disc of radius 1 at (0, 0) and a box that starts at (1, 0) are exactly 1 apart, which is not
// less than 1.
bool DiscOverlapsBox(const Box& disc, const Box& box) {
  const Vec2 centre = disc.Centre();
  return glm::distance(centre, glm::clamp(centre, box.min, box.max)) < disc.Size().x / 2;
}

// Narrows the stretch of the ray that lies within the box, one axis at a time. From (0, 0) towards
// (1, 0), a box from (2, -1) to (4, 1) leaves 2 to 4, so the answer is 2. As entry starts at 0, an
// origin inside the box gives 0, and a box behind the origin ends with exit below entry.
std::optional<float> RayToBox(Vec2 origin, Vec2 direction, const Box& box) {
  float entry = 0;
  float exit = kRayLength;
  for (int axis = 0; axis < 2; ++axis) {
    const float low = box.min[axis] - origin[axis];
    const float high = box.max[axis] - origin[axis];
    // Along this axis the ray never moves, and dividing by zero could give NaN. It misses unless
    // the origin already lies between the two sides.
    if (direction[axis] == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    entry = std::max(entry, std::min(low / direction[axis], high / direction[axis]));
    exit = std::min(exit, std::max(low / direction[axis], high / direction[axis]));
  }
  return entry <= exit ? std::optional(entry) : std::nullopt;
}

// Needs a direction of length 1, or zero for a mere point. With the centre 5 ahead and 3 aside and
// a radius of 5, half the chord squared is 25 - 34 + 25 = 16, so the ray enters at 5 - 4 = 1.
std::optional<float> RayToDisc(Vec2 origin, Vec2 direction, const Box& disc) {
  const Vec2 toCentre = disc.Centre() - origin;
  const float radius = disc.Size().x / 2;
  const float along = glm::dot(toCentre, direction);
  const float halfChordSquared = radius * radius - glm::dot(toCentre, toCentre) + along * along;
  // The first test is a line that passes the disc by, the second a disc that lies wholly behind
  // the origin.
  if (halfChordSquared < 0 || along + std::sqrt(halfChordSquared) < 0) return std::nullopt;
  return std::max(0.0f, along - std::sqrt(halfChordSquared));
}

}  // namespace

Physics::Physics() : _tree(std::make_unique<b2DynamicTree>()) {}
Physics::~Physics() = default;

std::vector<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction) {
  std::vector<std::pair<Collider*, float>> met;
  Use<Physics>().CastRay(origin, direction, [&](Collider& collider, float distance) {
    met.emplace_back(&collider, distance);
    // The full length never clips the ray, so the tree goes on to offer every leaf along it.
    return kRayLength;
  });
  std::ranges::sort(met, [](const auto& a, const auto& b) {
    return std::tie(a.second, a.first->_serial) < std::tie(b.second, b.first->_serial);
  });
  std::vector<RayHit> hits;
  hits.reserve(met.size());
  for (const auto& [collider, distance] : met) hits.push_back({*collider, distance});
  return hits;
}

std::optional<RayHit> Physics::RaycastFirst(Vec2 origin, Vec2 direction,
                                            const std::function<bool(Collider&)>& accepts) {
  Collider* first = nullptr;
  float nearest = kRayLength;
  Use<Physics>().CastRay(origin, direction, [&](Collider& collider, float distance) {
    // Hits come in no order, so each is held against the best so far, and the older collider wins
    // a tie. `accepts` is asked only about a collider that would take the lead, and may be asked
    // about several before the last one stands.
    const bool before =
        !first || distance < nearest || (distance == nearest && collider._serial < first->_serial);
    if (before && accepts(collider)) {
      first = &collider;
      nearest = distance;
    }
    // A refused collider leaves this as it was, so the ray still reaches what lies behind it.
    return nearest;
  });
  if (!first) return std::nullopt;
  return RayHit{*first, nearest};
}

bool Physics::Meets(const GameObject& object, Vec2 origin, Vec2 direction) {
  Physics& physics = Use<Physics>();
  physics.PlaceChanged();
  const auto own = physics._byObject.find(&object);
  if (own == physics._byObject.end()) return false;
  direction = Normalized(direction);
  return std::ranges::any_of(own->second, [&](const Collider* collider) {
    // Place refreshes the bounds of a collider that is switched off or too far out as well, so
    // only the missing proxy tells that rays must not find it.
    return collider->_proxy != kNoProxy && DistanceAlong(*collider, origin, direction);
  });
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec2 centre, Vec2 size) {
  Physics& physics = Use<Physics>();
  physics.PlaceChanged();
  const Box area = Box::Around(centre, size);
  // `_nearby` is scratch space shared with FindContacts. Query gives candidates only, and the
  // exact test follows.
  physics.Query(area, physics._nearby);
  std::erase_if(physics._nearby, [&](Collider* other) { return !Overlap(*other, area, false); });
  return {physics._nearby.begin(), physics._nearby.end()};
}

// Only registers the collider: it gets its proxy and cells when Place first runs for it. The
// rising serial is what creation order means in results and ties.
void Physics::Add(Collider& collider) {
  collider._serial = ++_lastSerial;
  _byObject[&collider.Object()].push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  while (!collider._touching.empty()) Separate(collider, *collider._touching.back());
  if (collider._proxy != kNoProxy) _tree->DestroyProxy(std::exchange(collider._proxy, kNoProxy));
  _cells.Remove(collider, collider._cells);
  const auto own = _byObject.find(&collider.Object());
  if (own == _byObject.end()) return;
  std::erase(own->second, &collider);
  // The key is an address, which a later object could be given, so no empty entry stays behind.
  if (own->second.empty()) _byObject.erase(own);
}

// The flags keep a collider from being listed twice. There are two because a query may place it
// long before the step looks for its contacts.
void Physics::MarkChanged(Collider& collider) {
  if (!std::exchange(collider._needsPlacing, true)) _unplaced.emplace_back(collider);
  if (!std::exchange(collider._needsContacts, true)) _changed.emplace_back(collider);
}

void Physics::Step() {
  Use<World>().RunPendingStarts();
  // All bounds must be current before the first search, as FindContacts reads those of the other
  // colliders too.
  PlaceChanged();
  for (const Ref<Collider>& collider : _changed) {
    if (collider) FindContacts(*collider);
  }
  // Emptied before any callback runs, so that what the callbacks change is kept for the next step.
  _changed.clear();

  // Nothing is destroyed before the end of the frame, so both sides of a contact still exist.
  for (const auto& [a, b] : _exited) {
    Notify(*a, *b, &Component::OnTriggerExit);
    Notify(*b, *a, &Component::OnTriggerExit);
  }
  for (const auto& [a, b] : _entered) {
    // An earlier contact of this step may have switched one of them off.
    if (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) {
      // FindContacts has already noted this pair as touching. Without this, an exit would later be
      // told for an enter that nobody heard of.
      Separate(*a, *b);
      continue;
    }
    Notify(*a, *b, &Component::OnTriggerEnter);
    Notify(*b, *a, &Component::OnTriggerEnter);
  }
  _exited.clear();
  _entered.clear();
}

void Physics::PlaceChanged() {
  for (const Ref<Collider>& collider : _unplaced) {
    if (collider) Place(*collider);
  }
  _unplaced.clear();
}

void Physics::Place(Collider& collider) {
  collider._needsPlacing = false;
  const Box bounds = collider.Bounds();
  // Taken before the old bounds are overwritten. Box2D stretches the proxy's enlarged box along
  // this movement, so that further steps the same way seldom rebuild the tree.
  const Vec2 moved = bounds.min - collider._bounds.min;
  collider._bounds = bounds;
  // Without a proxy the collider finds nothing in FindContacts, which then ends all its contacts.
  if (!collider.IsActiveAndEnabled() || !InsideWorld(bounds)) {
    if (collider._proxy != kNoProxy) _tree->DestroyProxy(std::exchange(collider._proxy, kNoProxy));
    _cells.Remove(collider, collider._cells);
    return;
  }
  if (collider._proxy == kNoProxy) {
    collider._proxy = _tree->CreateProxy(ToTree(bounds), &collider);
  } else {
    _tree->MoveProxy(collider._proxy, ToTree(bounds), {moved.x, moved.y});
  }
  _cells.Move(collider, collider._cells, bounds);
}

void Physics::Query(const Box& area, std::vector<Collider*>& found) const {
  found.clear();
  _cells.Collect(area, found);
  // Brings repeats side by side for `unique`, and gives the order of creation that OverlapBox
  // promises.
  std::ranges::sort(found, {}, &Collider::_serial);
  const auto repeated = std::ranges::unique(found);
  found.erase(repeated.begin(), repeated.end());
}

void Physics::CastRay(Vec2 origin, Vec2 direction,
                      const std::function<float(Collider&, float)>& visit) {
  // A place that is not a number touches nothing, and so sees nothing.
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return;
  PlaceChanged();
  direction = Normalized(direction);
  const Vec2 end = origin + direction * kRayLength;
  const auto measure = [&](Collider& collider) {
    return DistanceAlong(collider, origin, direction);
  };

  // A ray without a direction is only its origin.
  if (end == origin) {
    // Not `_nearby`: `visit` can run a caller's `accepts`, which may itself call OverlapBox and
    // refill that list.
    std::vector<Collider*> around;
    Query({origin, origin}, around);
    for (Collider* collider : around) {
      if (const auto distance = measure(*collider)) visit(*collider, *distance);
    }
    return;
  }

  // Receives the leaves that the ray passes, in no order, and clips the ray to what is wanted.
  struct Walker {
    // Box2D reports leaves by their enlarged boxes, so the exact distance is measured here. The
    // answer is the fraction of the ray still wanted: a nearest hit at 50 gives 50.01 / 10000.
    // Thanks to the margin a hit at 0 does not answer 0, which would make Box2D stop before a tie
    // could turn up.
    float RayCastCallback(const b2RayCastInput& input, int proxy) const {
      Collider& collider = *static_cast<Collider*>(tree.GetUserData(proxy));
      const auto distance = distanceTo(collider);
      if (!distance) return input.maxFraction;
      return std::min(input.maxFraction, (visit(collider, *distance) + kClipMargin) / kRayLength);
    }

    const b2DynamicTree& tree;
    const decltype(measure)& distanceTo;
    const std::function<float(Collider&, float)>& visit;
  };
  Walker walker{*_tree, measure, visit};
  _tree->RayCast(&walker, {{origin.x, origin.y}, {end.x, end.y}, 1});
}

std::optional<float> Physics::DistanceAlong(const Collider& collider, Vec2 origin, Vec2 direction) {
  return (collider._round ? RayToDisc : RayToBox)(origin, direction, collider._bounds);
}

void Physics::FindContacts(Collider& collider) {
  collider._needsContacts = false;
  _nearby.clear();
  if (collider._proxy != kNoProxy) Query(collider._bounds, _nearby);
  // A pair needs at least one trigger and two different roots; the latter also drops the collider
  // itself.
  std::erase_if(_nearby, [&](const Collider* other) {
    return (!collider.isTrigger && !other->isTrigger) ||
           !Overlap(*other, collider._bounds, collider._round) ||
           &other->Object().Root() == &collider.Object().Root();
  });

  // The index stays put after Separate, which has moved the next contact into this place.
  for (size_t i = 0; i < collider._touching.size();) {
    Collider* other = collider._touching[i];
    if (std::ranges::find(_nearby, other) != _nearby.end()) {
      ++i;
      continue;
    }
    Separate(collider, *other);
    _exited.push_back({collider, other});
  }
  for (Collider* other : _nearby) {
    // When both colliders changed in one step, the second search finds the pair noted here and
    // does not report it again.
    if (std::ranges::find(collider._touching, other) != collider._touching.end()) continue;
    collider._touching.push_back(other);
    other->_touching.push_back(&collider);
    _entered.push_back({collider, other});
  }
}

// `round` tells whether `bounds` stands for a disc. Two discs 2 and 4 wide overlap when their
// centres are less than 3 apart.
bool Physics::Overlap(const Collider& collider, const Box& bounds, bool round) {
  const Box& own = collider._bounds;
  if (collider._round && round) {
    return glm::distance(own.Centre(), bounds.Centre()) < (own.Size().x + bounds.Size().x) / 2;
  }
  if (collider._round) return DiscOverlapsBox(own, bounds);
  return round ? DiscOverlapsBox(bounds, own) : own.Overlaps(bounds);
}

void Physics::Separate(Collider& a, Collider& b) {
  std::erase(a._touching, &b);
  std::erase(b._touching, &a);
}

void Physics::Notify(Collider& collider, Collider& other, void (Component::*callback)(Collider&)) {
  const auto& components = collider.Object().Components();
  // The count is fixed first, so components added by a callback are not called, and the index
  // stays valid if the list grows.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    component.Guarded([&] { (component.*callback)(other); });
  }
}

}  // namespace ember
