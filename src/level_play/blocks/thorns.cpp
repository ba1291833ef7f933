/*
 * Keeps a list of the characters and enemies inside the trigger and works through it from one
 * endless routine, picked in Start: damage in single play, slowing in a match. A hit on ready
 * thorns starts the burnt phase, with collider and tag withdrawn, and Regrow later restores both.
 */
#include "level_play/blocks/thorns.h"

#include "game_state/audio/temp_audio_source.h"
#include "game_state/game_data.h"
#include "game_state/tags.h"
#include "level_play/player/player_health.h"
#include "level_play/roles.h"
#include "platform/physics/collider.h"

namespace ember {
namespace {

constexpr float kSlowInterval = 0.1f;
constexpr float kSlowDuration = 1;

}  // namespace

dangerblock::CharState dangerblock::State() const {
  return static_cast<CharState>(animator->GetInteger("State"));
}

void dangerblock::SetState(CharState state) {
  animator->SetInteger("State", static_cast<int>(state));
}

void dangerblock::Start() {
  ready = true;
  SetState(CharState::block_ready);
  StartRoutine(GameData::Multiplayer() ? SlowVisitors() : HurtVisitors());
}

void dangerblock::OnTriggerEnter(Collider& other) {
  GameObject& object = other.Object();
  if (object.HasTag(Tags::CHARACTER) || object.HasTag(Tags::ENEMY)) _visitors.emplace_back(object);
}

void dangerblock::OnTriggerExit(Collider& other) {
  std::erase(_visitors, Ref<GameObject>(other.Object()));
}

template <class T>
std::vector<Ref<T>> dangerblock::VisitorsWith() {
  // References that have become null go first, because the loop below dereferences each one.
  std::erase(_visitors, nullptr);
  std::vector<Ref<T>> found;
  for (const Ref<GameObject>& visitor : _visitors) {
    if (const Ref<T> component = visitor->Get<T>()) found.push_back(component);
  }
  return found;
}

Routine dangerblock::HurtVisitors() {
  while (true) {
    co_await Seconds{_damageInterval};
    // Burnt thorns skip the tick but keep the routine alive, so damage resumes by itself after
    // regrowth.
    if (!ready) continue;
    for (const auto& health : VisitorsWith<PlayerHealth>())
      health->Damage(1, DamageSourceId::kNoPlayer);
  }
}

Routine dangerblock::SlowVisitors() {
  while (true) {
    co_await Seconds{kSlowInterval};
    // Each 0.1 s tick asks for a slow of a full second, so the requests overlap while a visitor
    // stays.
    for (const auto& mover : VisitorsWith<ISlowable>())
      mover->Slow(kSlowDuration, slowerMult, slowerAdd);
  }
}

void dangerblock::Damage(int /*damage*/, int /*dmgSourceID*/) {
  if (!ready) return;
  SetState(CharState::block_dead);
  SetReady(false);
  TempAudioSource::Create(burnSound);
  Killed.Raise();
  StartRoutine(Regrow());
}

// From the hit on, ready stays false for interval + GrowTime; an interval of 5 with the default
// 1.1 makes 6.1 s.
Routine dangerblock::Regrow() {
  co_await Seconds{interval};
  SetState(CharState::block_idle);
  co_await Seconds{GrowTime};
  Grown.Raise();
  SetReady(true);
}

void dangerblock::SetReady(bool grown) {
  ready = grown;
  Get<Collider>()->SetEnabled(grown);
  Object().SetTag(grown ? Tags::DANGER_BLOCK : Tags::UNTAGGED);
}

}  // namespace ember
