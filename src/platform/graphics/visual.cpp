/*
 * Walks the hierarchy from its roots, carrying a placement to which each object adds its own
 * position, turn, scale and tint. `Descend` does this for one object. The full walk and
 * `PlacementOf`, which climbs to the root first, both go through it and so agree.
 */
#include "platform/graphics/visual.h"

#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/display.h"

namespace ember {
namespace {

using Visitor = std::function<void(Visual&, const Placement&)>;

Placement WorldPlacement() {
  const Affine view = Camera::ArtToScreen();
  return {view, view.LargestScale(), {Vec2{0}, Vec2{Use<Display>().size}}};
}

// Moves `placement` from the object's parent to the object, and lists the object's visuals.
void Descend(GameObject& object, Placement& placement, std::vector<Visual*>& visuals) {
  visuals.clear();
  for (const auto& component : object.Components()) {
    auto* visual = dynamic_cast<Visual*>(component.get());
    if (visual && visual->Enabled()) visuals.push_back(visual);
  }
  for (Visual* visual : visuals) visual->Arrange(placement);

  const Vec3 position = object.DrawnLocalPosition();
  const Pose& pose = object.pose;
  placement.toScreen = placement.toScreen * Affine::From(WorldToArt(Vec2{position}) + pose.offset,
                                                         pose.angle - object.Rotation(),
                                                         object.LocalScale() * pose.scale);
  // Depths add up from the root: a z of 2 under a parent at 3 gives 5. On a canvas the depth stays
  // as it was, so z cannot upset the hierarchy's order.
  if (!placement.flat) placement.depth += position.z;
  placement.tint = placement.tint * object.tint * pose.tint;
  for (Visual* visual : visuals) visual->Confine(placement);
}

// `placement` is a copy, so what an object changes reaches its children but not its siblings.
// `scratch` is shared and overwritten by each child, so the object's own visuals must all be
// visited first.
void Visit(GameObject& object, Placement placement, const Visitor& visit,
           std::vector<Visual*>& scratch) {
  if (!object.ActiveInHierarchy()) return;
  Descend(object, placement, scratch);
  for (Visual* visual : scratch) visit(*visual, placement);
  for (const auto& child : object.Children()) Visit(*child, placement, visit, scratch);
}

}  // namespace

void VisitVisuals(const Visitor& visit) {
  const Placement world = WorldPlacement();
  std::vector<Visual*> scratch;
  for (const auto& root : Use<World>().Roots()) Visit(*root, world, visit, scratch);
}

Placement PlacementOf(GameObject& object) {
  Placement placement = object.Parent() ? PlacementOf(*object.Parent()) : WorldPlacement();
  std::vector<Visual*> scratch;
  Descend(object, placement, scratch);
  return placement;
}

}  // namespace ember
