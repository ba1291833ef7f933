#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/scheduler.h"
#include "platform/core/signal.h"
#include "platform/core/system.h"
#include "platform/core/template.h"

namespace ember {

// Collects a scene's objects. They are created, in this order, once the scene's function returns.
class SceneBuilder {
 public:
  GameObject& Add(std::string name);
  GameObject& Add(const Template& source, const Vec3& position = Vec3{0});

 private:
  friend class World;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

using SceneFunction = std::function<void(SceneBuilder&)>;

// Owns the objects and makes their callbacks. Game code goes through the functions below.
class World final : public System {
 public:
  void RegisterScene(std::string_view name, SceneFunction build);
  bool IsLoadPending() const { return _requestedScene.has_value(); }

  // Adds objects to the active scene, all created together.
  void Populate(const SceneFunction& build);

  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
  void RunPendingStarts();

  // Raised with a scene's name after its objects are created and before they start.
  Signal<const std::string&> SceneLoaded;
  Scheduler routines;

 private:
  friend class Component;
  friend class Engine;
  friend class GameObject;
  friend GameObject& Instantiate(const Template&, const Vec3&);
  friend GameObject& CreateObject(std::string, const Vec3&);
  friend void Destroy(Ref<GameObject>, float);
  friend void DestroyComponent(Ref<Component>);
  friend Ref<GameObject> FindWithTag(std::string_view);
  friend std::vector<Ref<GameObject>> FindAllWithTag(std::string_view);
  friend void LoadScene(std::string_view);
  friend const std::string& ActiveScene();

  struct Doomed {
    Ref<GameObject> object;
    double due;
  };

  GameObject& Enter(std::unique_ptr<GameObject> root);
  void Index(GameObject& object);
  void Unindex(GameObject& object);
  void Enlist(Component& component);
  void QueueStart(Component& component) { _pendingStarts.emplace_back(component); }

  void RunFixedUpdates() { RunPhase(Component::kFixedUpdate, &Component::FixedUpdate); }
  void RunUpdates() { RunPhase(Component::kUpdate, &Component::Update); }
  void RunLateUpdates() { RunPhase(Component::kLateUpdate, &Component::LateUpdate); }
  void RunAnimation() { RunPhase(Component::kAnimate, &Component::Animate); }
  void RunPhase(Component::Phase phase, void (Component::*callback)());
  void RunDestruction();
  void RunSceneLoad();
  void RunQuit();
  void DestroyRoots(bool persistentToo);
  static void DestroyNow(GameObject& object);
  static void DestroyNow(Component& component);

  std::vector<std::unique_ptr<GameObject>> _roots;
  std::map<std::string, std::vector<GameObject*>, std::less<>> _tagged;
  std::array<std::vector<Ref<Component>>, Component::kPhaseCount> _phases;
  std::vector<Ref<Component>> _pendingStarts;
  std::vector<Doomed> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  std::uint64_t _lastSerial = 0;

  std::map<std::string, SceneFunction, std::less<>> _scenes;
  std::string _activeScene;
  std::optional<std::string> _requestedScene;
};

// Makes a root object; its components are created before this returns and start afterwards.
GameObject& Instantiate(const Template& source, const Vec3& position = Vec3{0});
GameObject& CreateObject(std::string name, const Vec3& position = Vec3{0});

// Takes effect at the end of the frame in which `delay` game seconds are over. Empty is allowed.
void Destroy(Ref<GameObject> object, float delay = 0);
void DestroyComponent(Ref<Component> component);

// Active objects, in order of creation.
Ref<GameObject> FindWithTag(std::string_view tag);
std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);

// Components on active objects. This walks the whole scene: keep it out of every frame.
template <class T>
std::vector<Ref<T>> FindAllOfType() {
  std::vector<Ref<T>> all;
  for (const auto& root : Use<World>().Roots()) {
    for (const Ref<T>& found : root->GetAllInChildren<T>()) {
      if (found->Object().ActiveInHierarchy()) all.push_back(found);
    }
  }
  return all;
}

template <class T>
Ref<T> FindOfType() {
  const std::vector<Ref<T>> all = FindAllOfType<T>();
  return all.empty() ? nullptr : all.front();
}

// Replaces the scene at the end of the frame; of several requests the last one counts.
void LoadScene(std::string_view name);
const std::string& ActiveScene();

}  // namespace ember
