#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace ember {

class Template;

inline constexpr std::string_view kUntagged = "Untagged";

// How animation shifts an object's picture, in art units with y down. Rules and colliders never
// see it, so a clip cannot fight with the code that moves or mirrors the object.
struct Pose {
  Vec2 offset{0};
  float angle = 0;  // Degrees, clockwise.
  Vec2 scale{1};
  Color tint;
};

// A thing in the scene: a place, a tag, components and children.
class GameObject final : public Entity {
 public:
  explicit GameObject(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  const std::string& Tag() const { return _tag; }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  void SetTag(std::string_view tag);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _active; }
  void SetActive(bool active);

  // --- Components. Searches take base classes and interfaces, and include inactive objects.

  // On an object that is already in the scene the component is created at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return {found, component->Life()};
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    Collect(all);
    return all;
  }

  // These three begin with this object itself.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }

  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < _children.size(); ++i)
      found = _children[i]->GetInChildren<T>();
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> all;
    CollectDeep(all);
    return all;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // --- Hierarchy. Later children draw in front of earlier ones.

  GameObject& AddChild(std::string name);
  GameObject& AddChild(const Template& source);

  Ref<GameObject> Parent() const { return _parent; }
  const GameObject& Root() const { return _parent ? _parent->Root() : *this; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }

  // The first descendant of that name; "side/head" looks for "head" below "side".
  Ref<GameObject> Find(std::string_view path) const;

  // Keeps the position in the world. An empty parent makes this a root.
  void SetParent(Ref<GameObject> parent);

  // Lets the root above this object survive scene loads.
  void KeepAcrossScenes();

  // --- Place: world units, y up, and a smaller z nearer to the viewer.

  Vec3 Position() const;
  void SetPosition(const Vec3& position);
  const Vec3& LocalPosition() const { return _position; }
  void SetLocalPosition(const Vec3& position);

  // Degrees, anticlockwise, relative to the parent.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees);

  const Vec2& LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2{scale}); }

  const Affine& ToWorld() const;

  // Where the object is drawn: between its last two places, if physics steps are moving it.
  Vec3 DrawnLocalPosition() const;

  // Multiplies the colour of everything drawn on and below this object.
  Color tint;
  Pose pose;

 private:
  friend class SceneBuilder;
  friend class World;

  template <class T>
  void Collect(std::vector<Ref<T>>& all) const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, component->Life());
    }
  }

  template <class T>
  void CollectDeep(std::vector<Ref<T>>& all) const {
    Collect(all);
    for (const auto& child : _children) child->CollectDeep(all);
  }

  void Attach(std::unique_ptr<Component> component);
  GameObject& Adopt(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> Detach();
  void RefreshActive();
  void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
  void MarkMoved();

  std::string _name;
  std::string _tag{kUntagged};
  GameObject* _parent = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::uint64_t _serial = 0;  // Order of creation; 0 until first active.
  bool _inScene = false;      // Of a root: its builder has finished and it is not being destroyed.
  bool _persistent = false;
  bool _activeSelf = true;
  bool _active = false;

  Vec3 _position{0};
  float _rotation = 0;
  Vec2 _scale{1};
  Vec3 _positionBeforeStep{0};
  std::uint64_t _movedInStep = 0;
  mutable Affine _toWorld;
  mutable float _worldDepth = 0;
  mutable bool _placeKnown = false;
};

inline Vec3 Component::Position() const { return _object->Position(); }
inline void Component::SetPosition(const Vec3& position) { _object->SetPosition(position); }

template <class T>
Ref<T> Component::Get() const {
  return _object->Get<T>();
}

}  // namespace ember
