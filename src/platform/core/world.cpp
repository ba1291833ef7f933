/*
 * Holds the root objects, takes their components through starts, frame phases and destruction, and
 * swaps scenes. Destroy, DestroyComponent and LoadScene only note a request; RunDestruction and
 * RunSceneLoad carry it out later, away from the callback that asked. Callbacks may lengthen the
 * lists being walked, which is why several loops go by index or over a list taken aside.
 */
#include "platform/core/world.h"

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace ember {

GameObject& SceneBuilder::Add(std::string name) {
  return *_roots.emplace_back(std::make_unique<GameObject>(std::move(name)));
}

GameObject& SceneBuilder::Add(const Template& source, const Vec3& position) {
  GameObject& object = *_roots.emplace_back(source.Build());
  object.SetLocalPosition(position);
  return object;
}

void World::RegisterScene(std::string_view name, SceneFunction build) {
  _scenes[std::string(name)] = std::move(build);
}

// Every root is in the world with its flags set before the first Sync, so a component can already
// find its whole scene. If `build` throws, none of the objects it added has entered.
void World::Populate(const SceneFunction& build) {
  SceneBuilder scene;
  build(scene);
  std::vector<Ref<Component>> affected;
  for (auto& root : scene._roots) {
    root->_inScene = true;
    _roots.emplace_back(std::move(root))->UpdateActiveFlags(affected);
  }
  for (const Ref<Component>& component : affected) component->Sync();
}

GameObject& World::Enter(std::unique_ptr<GameObject> root) {
  GameObject& object = *_roots.emplace_back(std::move(root));
  object._inScene = true;
  object.RefreshActive();
  return object;
}

// The serial is given once, so an object that is taken out and put back regains its place: 5 goes
// between 3 and 9.
void World::Index(GameObject& object) {
  if (object._serial == 0) object._serial = ++_lastSerial;
  if (object.HasTag(kUntagged)) return;
  auto& list = _tagged[object._tag];
  list.insert(std::ranges::upper_bound(list, object._serial, {}, &GameObject::_serial), &object);
}

// Call it while the object still has the tag it was indexed under; the search by serial relies on
// the object being in that list.
void World::Unindex(GameObject& object) {
  if (object.HasTag(kUntagged)) return;
  auto& list = _tagged[object._tag];
  list.erase(std::ranges::lower_bound(list, object._serial, {}, &GameObject::_serial));
}

void World::Enlist(Component& component) {
  for (auto& phase : _phases) phase.emplace_back(component);
}

void World::RunPendingStarts() {
  // By index: starting one component may queue more.
  for (size_t i = 0; i < _pendingStarts.size(); ++i) {
    Component* component = _pendingStarts[i].Get();
    if (!component || !component->_live || component->_started) continue;
    // Set before the call, so a component queued twice starts once.
    component->_started = true;
    component->Guarded([component] { component->Start(); });
  }
  _pendingStarts.clear();
}

void World::RunPhase(Component::Phase phase, void (Component::*callback)()) {
  RunPendingStarts();
  auto& members = _phases[phase];
  bool anyLeft = false;
  // Components that join during the loop lie beyond `count` and wait for the next run of the
  // phase.
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    Component* component = members[i].Get();
    if (component && component->_live && component->_started) {
      component->Guarded([&] { (component->*callback)(); });
    }
    // Entries are only emptied here, so the indexes hold; the erase after the loop removes them
    // together. A phase numbered 2 is tested with the mask 1 << 2, which is 4.
    if (!component || component->_unusedPhases & 1 << phase) {
      members[i] = nullptr;
      anyLeft = true;
    }
  }
  if (anyLeft) std::erase(members, nullptr);
}

void World::RunDestruction() {
  const double now = Time::Clock().now;
  for (size_t i = 0; i < _doomedObjects.size(); ++i) {
    // A copy, because OnDestroy may call Destroy and make the vector move its elements. With no
    // delay, an object doomed that way still goes in this loop.
    const Doomed doomed = _doomedObjects[i];
    if (doomed.object && doomed.due <= now) DestroyNow(*doomed.object);
  }
  std::erase_if(_doomedObjects, [](const Doomed& doomed) { return !doomed.object; });
  for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
    if (component) DestroyNow(*component);
  }
}

void World::DestroyNow(GameObject& object) {
  object._inScene = false;
  object.SetActive(false);
  for (const Ref<Component>& component : object.GetAllInChildren<Component>()) {
    if (component->_created) component->Guarded([&] { component->OnDestroy(); });
  }
  object.Detach();
}

void World::DestroyNow(Component& component) {
  component.SetEnabled(false);
  if (component._created) component.Guarded([&] { component.OnDestroy(); });
  // This comes before the erase because the scheduler's tasks point at the component without
  // owning it.
  component.StopAllRoutines();
  std::erase_if(component._object->_components,
                [gone = &component](const auto& other) { return other.get() == gone; });
}

void World::DestroyRoots(bool persistentToo) {
  std::vector<Ref<GameObject>> leaving;
  do {  // Again for whatever the leaving objects made on their way out.
    leaving.clear();
    for (const auto& root : _roots) {
      if (persistentToo || !root->_persistent) leaving.emplace_back(*root);
    }
    for (auto root = leaving.rbegin(); root != leaving.rend(); ++root) {
      if (*root) DestroyNow(**root);
    }
  } while (!leaving.empty());
}

void World::RunSceneLoad() {
  if (!_requestedScene) return;
  const std::string name = *_requestedScene;
  // Cleared before the load, so a LoadScene made during it is kept for the next run.
  _requestedScene.reset();
  const auto scene = _scenes.find(name);
  // An unknown name leaves the present scene as it is.
  if (scene == _scenes.end()) return Log::Error("There is no scene '{}'", name);

  DestroyRoots(false);
  _activeScene = name;
  Log::Debug("Entered scene '{}'", name);
  try {
    Populate(scene->second);
    SceneLoaded.Raise(name);
  } catch (...) {
    Log::CurrentFault("scene " + name);
  }
}

void World::RunQuit() {
  for (const Ref<Component>& component : FindAllOfType<Component>()) {
    component->Guarded([&] { component->OnQuit(); });
  }
}

GameObject& Instantiate(const Template& source, const Vec3& position) {
  std::unique_ptr<GameObject> object = source.Build();
  // The position is set before Enter, so callbacks made on entering already see it.
  object->SetLocalPosition(position);
  return Use<World>().Enter(std::move(object));
}

GameObject& CreateObject(std::string name, const Vec3& position) {
  auto object = std::make_unique<GameObject>(std::move(name));
  object->SetLocalPosition(position);
  return Use<World>().Enter(std::move(object));
}

void Destroy(Ref<GameObject> object, float delay) {
  // An object doomed twice goes at the earlier time; the other entry then reads as empty and is
  // swept out.
  if (object) Use<World>()._doomedObjects.push_back({object, Time::Clock().now + delay});
}

void DestroyComponent(Ref<Component> component) {
  if (component) Use<World>()._doomedComponents.push_back(component);
}

Ref<GameObject> FindWithTag(std::string_view tag) {
  const auto& tagged = Use<World>()._tagged;
  const auto list = tagged.find(tag);
  return list == tagged.end() || list->second.empty() ? nullptr : list->second.front();
}

std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag) {
  const auto& tagged = Use<World>()._tagged;
  const auto list = tagged.find(tag);
  if (list == tagged.end()) return {};
  return {list->second.begin(), list->second.end()};
}

void LoadScene(std::string_view name) { Use<World>()._requestedScene = name; }

const std::string& ActiveScene() { return Use<World>()._activeScene; }

}  // namespace ember
