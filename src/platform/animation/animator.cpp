/*
 * Runs a state machine of clips and turns the current one into poses. Animate moves the clip's
 * time on, tells the behaviours and then takes at most one transition. Changes of clip go through
 * Enter, which remembers the clip it leaves for blending. Arrange leaves the clip and its time
 * alone: it samples them into one look for each target and writes the looks to the parts. It finds
 * those parts once, so they must exist before its first call.
 */
#include "platform/animation/animator.h"

#include "platform/core/time.h"

namespace ember {
namespace {

// Every part that `path` names: "head" finds the head of each view, "side/head" only that one.
void FindParts(GameObject& object, std::string_view path, std::vector<Ref<GameObject>>& found) {
  if (path.empty()) return found.push_back(object);
  const size_t slash = path.find('/');
  for (const auto& child : object.Children()) {
    // Without a slash the whole path is compared and the rest is empty, which ends the search at
    // that child. For "side/head", a child "side" is searched for "head" at any depth below it.
    if (child->Name() == path.substr(0, slash)) {
      FindParts(*child, slash == std::string_view::npos ? "" : path.substr(slash + 1), found);
    } else if (!child->Get<Animator>()) {  // What has an animator of its own is left to that.
      FindParts(*child, path, found);
    }
  }
}

}  // namespace

void Animator::SetInteger(std::string_view name, int value) {
  if (const auto found = _integers.find(name); found != _integers.end()) {
    found->second = value;
  } else {
    _integers.emplace(name, value);
  }
}

int Animator::GetInteger(std::string_view name) const {
  const auto found = _integers.find(name);
  // A name that was not set reads as 0, so a condition "== 0" holds from the start.
  return found == _integers.end() ? 0 : found->second;
}

void Animator::Play(std::string_view clip) { Enter(&Find(clip), 0); }

void Animator::AddBehaviour(std::string_view clip, std::unique_ptr<StateBehaviour> behaviour) {
  _behaviours.emplace_back(&Find(clip), std::move(behaviour));
}

void Animator::OnEnable() {
  if (!_set->start.empty()) Play(_set->start);
}

void Animator::Animate() {
  if (!_clip) return;
  _time += speed * (_set->realTime ? Time::RealDelta() : Time::Delta());
  RunBehaviours(&StateBehaviour::OnStateUpdate);
  for (const Transition& transition : _set->transitions) {
    if (!followsTransitions || !Allows(transition)) continue;
    // Triggers are spent before Enter, so one that OnStateEnter sets again survives.
    for (const auto& condition : transition.conditions) ResetTrigger(condition.parameter);
    return Enter(&_set->clips[transition.to], transition.blend);
  }
}

const Clip& Animator::Find(std::string_view clip) const {
  const auto found = std::ranges::find(_set->clips, clip, &Clip::name);
  if (found == _set->clips.end()) throw std::logic_error("there is no clip " + std::string(clip));
  return *found;
}

bool Animator::Allows(const Transition& transition) const {
  const auto isCurrent = [this](size_t state) { return &_set->clips[state] == _clip; };
  // The test of the current state comes first: with no clip it fails, and the length is not read.
  // The time is not wrapped for looping clips, so `atEnd` holds from the end of the first pass on.
  return std::ranges::any_of(transition.from, isCurrent) &&
         (!transition.atEnd || _time >= _clip->length) &&
         std::ranges::all_of(transition.conditions, [this](const auto& c) { return Holds(c); });
}

bool Animator::Holds(const Transition::Condition& condition) const {
  using Test = Transition::Condition::Test;
  if (condition.test == Test::Trigger) return _triggers.contains(condition.parameter);
  const int value = GetInteger(condition.parameter);
  if (condition.test == Test::Less) return value < condition.value;
  if (condition.test == Test::Greater) return value > condition.value;
  // For NotEqual the right side is false, so 3 against 3 gives true == false and fails.
  return (value == condition.value) == (condition.test == Test::Equal);
}

void Animator::Enter(const Clip* clip, float blend) {
  // Leaving comes before the exchange, as both calls work on the current clip. Hiding before
  // showing keeps a part active that both clips show.
  RunBehaviours(&StateBehaviour::OnStateExit);
  ShowParts(false);
  // A change during a blend starts from the interrupted clip at its frozen time, not from the
  // mixture on screen.
  _previousClip = std::exchange(_clip, clip);
  _previousTime = std::exchange(_time, 0.0f);
  _blend = blend;
  ShowParts(true);
  RunBehaviours(&StateBehaviour::OnStateEnter);
}

void Animator::ShowParts(bool shown) {
  if (!_clip) return;
  std::vector<Ref<GameObject>> parts;
  for (const std::string& path : _clip->shows) FindParts(Object(), path, parts);
  for (const Ref<GameObject>& part : parts) part->SetActive(shown);
}

void Animator::RunBehaviours(void (StateBehaviour::*callback)(Animator&)) {
  for (const auto& [clip, behaviour] : _behaviours) {
    if (clip == _clip) (behaviour.get()->*callback)(*this);
  }
}

void Animator::Arrange(Placement&) {
  if (!_bindings) _bindings = Bind();
  std::vector<PartLook> looks(_set->targets.size());
  Sample(_clip, _time, looks);
  // The blend runs on the clip's own time: at 0.04 of 0.08 the share is SmoothStep(0.5), and at
  // speed 2 the whole blend lasts 0.04 seconds.
  if (_time < _blend) {
    std::vector<PartLook> earlier(looks.size());
    Sample(_previousClip, _previousTime, earlier);
    const float share = SmoothStep(_time / _blend);
    for (size_t i = 0; i < looks.size(); ++i) looks[i] = Lerp(earlier[i], looks[i], share);
  }

  // Two targets may name one part, so each adds to what is there.
  for (const auto& [target, part, renderer] : *_bindings) {
    if (part) part->pose = {};
    if (renderer) renderer->frame = {};
  }
  for (const auto& [target, part, renderer] : *_bindings) {
    const auto& [pose, frame] = looks[target];
    if (part) {
      const Pose& sum = part->pose;
      part->pose = {sum.offset + pose.offset, sum.angle + pose.angle, sum.scale * pose.scale,
                    sum.tint * pose.tint};
    }
    if (renderer && frame) renderer->frame = frame;
  }
}

std::vector<Animator::Binding> Animator::Bind() const {
  std::vector<Binding> bindings;
  for (size_t target = 0; target < _set->targets.size(); ++target) {
    std::vector<Ref<GameObject>> parts;
    FindParts(Object(), _set->targets[target], parts);
    for (const auto& part : parts) bindings.push_back({target, part, part->Get<SpriteRenderer>()});
  }
  return bindings;
}

void Animator::Sample(const Clip* clip, float time, std::vector<PartLook>& looks) {
  if (!clip) return;
  // A time of 5 in a loop of 2 becomes 1. A length of 0 is kept from fmod, which would give NaN.
  if (clip->loop && clip->length > 0) time = std::fmod(time, clip->length);
  for (const Track& track : clip->tracks) track.Apply(time, looks[track.target]);
}

}  // namespace ember
