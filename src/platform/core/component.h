#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace ember {

class Collider;
class GameObject;

// A piece of behaviour on a `GameObject`. Constructors only store settings, since a template may be
// built just to be looked at: work begins in `OnCreate` or `Start`.
class Component : public Entity {
 public:
  GameObject& Object() const { return *_object; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _live; }

  // Short for the same on `Object()`.
  Vec3 Position() const;
  void SetPosition(const Vec3& position);
  template <class T>
  Ref<T> Get() const;

  // Runs the routine to its first wait. It ends when the object is deactivated or destroyed, but
  // not when this component is disabled. On an inactive object nothing is started.
  void StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Runs `action`, logging whatever escapes from it as a fault of this component.
  template <class Action>
  void Guarded(Action&& action) const {
    try {
      action();
    } catch (...) {
      ReportFault();
    }
  }

 protected:
  // Once, when the object is first active, with all its components and settings in place.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first step, contact or update.
  virtual void Start() {}
  // Contacts of the colliders on this object; they reach disabled components too.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnDisable() {}
  virtual void OnQuit() {}
  virtual void OnDestroy() {}

  // Asks for `OnMoved` whenever the object's place in the world may have changed.
  void WatchMoves();
  virtual void OnMoved() {}

 private:
  friend class GameObject;
  friend class Physics;
  friend class Scheduler;
  friend class World;

  enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kAnimate, kPhaseCount };

  // Override the ones you need. Reaching one of these takes the component out of that phase.
  virtual void FixedUpdate() { _unusedPhases |= 1 << kFixedUpdate; }
  virtual void Update() { _unusedPhases |= 1 << kUpdate; }
  virtual void LateUpdate() { _unusedPhases |= 1 << kLateUpdate; }
  virtual void Animate() { _unusedPhases |= 1 << kAnimate; }

  // Makes the calls that a change of the object's or the component's switch calls for.
  void Sync();
  void ReportFault() const;

  GameObject* _object = nullptr;
  int _routines = 0;
  std::uint8_t _unusedPhases = 0;
  bool _enabled = true;
  bool _created = false;
  bool _started = false;
  bool _live = false;
  bool _watchesMoves = false;
};

}  // namespace ember
