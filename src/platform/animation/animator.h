#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "platform/animation/clip.h"
#include "platform/graphics/sprite_renderer.h"

namespace ember {

class Animator;

// Code attached to a state of an `Animator`.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
};

// Plays clips on its object and the parts below it, by name or as its state machine decides.
// States advance in every frame; poses are worked out only when they are drawn.
class Animator final : public Visual {
 public:
  explicit Animator(std::shared_ptr<const AnimationSet> set) : _set(std::move(set)) {}

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }

  // A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name) { _triggers.emplace(name); }
  void ResetTrigger(std::string_view name) { _triggers.erase(std::string(name)); }
  void ResetAllTriggers() { _triggers.clear(); }

  // Starts a clip from its beginning. Throws if there is none of that name.
  void Play(std::string_view clip);
  // Returns every part to rest.
  void Stop() { Enter(nullptr, 0); }
  bool IsPlaying() const { return _clip && (_clip->loop || _time < _clip->length); }
  std::string_view CurrentClip() const { return _clip ? _clip->name : std::string_view{}; }
  float ClipLength(std::string_view clip) const { return Find(clip).length; }
  const AnimationSet& Set() const { return *_set; }

  void AddBehaviour(std::string_view clip, std::unique_ptr<StateBehaviour> behaviour);

  void Arrange(Placement& placement) override;

  float speed = 1;
  bool followsTransitions = true;

 private:
  struct Binding {
    size_t target;
    Ref<GameObject> part;
    Ref<SpriteRenderer> renderer;
  };

  void OnEnable() override;
  void Animate() override;

  const Clip& Find(std::string_view clip) const;
  bool Allows(const Transition& transition) const;
  bool Holds(const Transition::Condition& condition) const;
  void Enter(const Clip* clip, float blend);
  void ShowParts(bool shown);
  void RunBehaviours(void (StateBehaviour::*callback)(Animator&));
  std::vector<Binding> Bind() const;
  static void Sample(const Clip* clip, float time, std::vector<PartLook>& looks);

  std::shared_ptr<const AnimationSet> _set;
  std::map<std::string, int, std::less<>> _integers;
  std::set<std::string, std::less<>> _triggers;
  std::vector<std::pair<const Clip*, std::unique_ptr<StateBehaviour>>> _behaviours;
  std::optional<std::vector<Binding>> _bindings;

  const Clip* _clip = nullptr;
  float _time = 0;
  // What the current clip is blending away from.
  const Clip* _previousClip = nullptr;
  float _previousTime = 0;
  float _blend = 0;
};

}  // namespace ember
