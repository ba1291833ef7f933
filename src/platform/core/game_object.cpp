/*
 * Keeps the tree of objects, in which a parent owns its children and the world owns the roots. Two
 * things are derived from the ancestors: the active flag, pushed down at once by RefreshActive,
 * and the place in the world, worked out by ToWorld when asked for and forgotten by MarkMoved.
 * Changing parents is Detach followed by Adopt or by the world's Enter.
 */
#include "platform/core/game_object.h"

#include "platform/core/time.h"
#include "platform/core/world.h"

namespace ember {

void GameObject::SetTag(std::string_view tag) {
  // Unindex is given only the object, so it has to run while the old tag can still be read from
  // it.
  if (_active) Use<World>().Unindex(*this);
  _tag = tag;
  if (_active) Use<World>().Index(*this);
}

void GameObject::SetActive(bool active) {
  if (active == _activeSelf) return;
  _activeSelf = active;
  RefreshActive();
}

GameObject& GameObject::AddChild(std::string name) {
  return Adopt(std::make_unique<GameObject>(std::move(name)));
}

GameObject& GameObject::AddChild(const Template& source) { return Adopt(source.Build()); }

Ref<GameObject> GameObject::Find(std::string_view path) const {
  // Only the first match for the part before the slash is searched further. The search goes depth
  // first, so a match inside an earlier child wins over a later direct child.
  if (const size_t slash = path.find('/'); slash != std::string_view::npos) {
    const Ref<GameObject> first = Find(path.substr(0, slash));
    return first ? first->Find(path.substr(slash + 1)) : nullptr;
  }
  for (const auto& child : _children) {
    if (child->_name == path) return *child;
    if (const Ref<GameObject> found = child->Find(path)) return found;
  }
  return nullptr;
}

void GameObject::SetParent(Ref<GameObject> parent) {
  // The walk begins at the new parent itself, so an object cannot become its own parent either.
  // Both checks precede Detach, so a refused move leaves the tree as it was.
  for (const GameObject* above = parent.Get(); above; above = above->_parent) {
    if (above == this) throw std::logic_error("an object cannot be put below itself");
  }
  if (!_parent && !_inScene) throw std::logic_error("only an object in the scene can be moved");
  const Vec3 position = Position();
  std::unique_ptr<GameObject> self = Detach();
  if (parent) {
    parent->Adopt(std::move(self));
  } else {
    Use<World>().Enter(std::move(self));
  }
  SetPosition(position);
}

void GameObject::KeepAcrossScenes() {
  _persistent = true;
  if (_parent) _parent->KeepAcrossScenes();
}

Vec3 GameObject::Position() const {
  if (!_parent) return _position;
  // ToWorld also brings `_worldDepth` up to date, so it must be called before the depth is read.
  const Vec2 origin = ToWorld().origin;
  return {origin, _worldDepth};
}

// With an unturned, unscaled parent at (2, 0, 1), the world position (5, 0, 3) is stored as (3, 0,
// 2).
void GameObject::SetPosition(const Vec3& position) {
  SetLocalPosition(
      _parent ? Vec3{_parent->ToWorld().Unplace(Vec2{position}), position.z - _parent->Position().z}
              : position);
}

void GameObject::SetLocalPosition(const Vec3& position) {
  if (position == _position) return;
  const std::uint64_t step = _active && Time::Clock().inStep ? Time::Clock().step : 0;
  // Only the first move within a step saves the old place; 0 stands for a move outside the steps,
  // which is drawn unblended. Going from x 1 to 2 and then 3 in one step keeps 1, so a share of
  // 0.5 draws 2.
  if (step != _movedInStep) _positionBeforeStep = _position;
  _movedInStep = step;
  _position = position;
  MarkMoved();
}

void GameObject::SetRotation(float degrees) {
  _rotation = degrees;
  MarkMoved();
}

void GameObject::SetLocalScale(Vec2 scale) {
  if (scale == _scale) return;
  _scale = scale;
  MarkMoved();
}

const Affine& GameObject::ToWorld() const {
  if (!_placeKnown) {
    _toWorld = Affine::From(Vec2{_position}, _rotation, _scale);
    _worldDepth = _position.z;
    if (_parent) {
      _toWorld = _parent->ToWorld() * _toWorld;
      _worldDepth += _parent->_worldDepth;
    }
    // A known place implies that all places above are known too, which is what lets MarkMoved stop
    // early.
    _placeKnown = true;
  }
  return _toWorld;
}

Vec3 GameObject::DrawnLocalPosition() const {
  if (_movedInStep == 0 || _movedInStep != Time::Clock().step) return _position;
  return Lerp(_positionBeforeStep, _position, Time::Clock().stepShare);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  // Sync comes last because OnCreate may run in it and look for this component on the object.
  _components.emplace_back(std::move(component))->Sync();
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
  GameObject& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  adopted.MarkMoved();
  adopted.RefreshActive();
  return adopted;
}

// Leaves the active flags alone. Adopt refreshes them under the new parent, so a move between two
// active parents disables and enables nothing.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = _parent ? _parent->_children : Use<World>()._roots;
  // From the back: short-lived things and a scene's teardown are both found there.
  const auto entry = std::find_if(siblings.rbegin(), siblings.rend(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*entry);
  // A reverse iterator's base lies one element further on, hence the step: for index 1,
  // `entry.base()` is at 2 and this is at 1.
  siblings.erase(std::next(entry).base());
  _parent = nullptr;
  MarkMoved();
  return self;
}

void GameObject::RefreshActive() {
  std::vector<Ref<Component>> affected;
  UpdateActiveFlags(affected);
  for (const Ref<Component>& component : affected) component->Sync();
}

// All flags change before any callback runs, so that a component finds its whole family in place.
void GameObject::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
  const bool active = _activeSelf && (_parent ? _parent->_active : _inScene);
  // Children derive their flag from this one, so if it stays the same, nothing below changes.
  if (active == _active) return;
  _active = active;
  active ? Use<World>().Index(*this) : Use<World>().Unindex(*this);
  for (const auto& component : _components) affected.emplace_back(*component);
  for (const auto& child : _children) child->UpdateActiveFlags(affected);
}

// Nothing below an object whose place is unknown can have been asked since, so that is left alone.
void GameObject::MarkMoved() {
  if (!_placeKnown) return;
  // Forgotten before OnMoved, so a callback that asks for the place gets the new one. Further
  // moves cause no OnMoved until somebody has asked again.
  _placeKnown = false;
  for (const auto& component : _components) {
    if (component->_watchesMoves) component->OnMoved();
  }
  for (const auto& child : _children) child->MarkMoved();
}

}  // namespace ember
