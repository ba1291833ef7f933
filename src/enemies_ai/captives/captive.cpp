/*
 * Runs a captive that can be hurt only after its bars are broken and a short protection has run
 * out. The health part listens for the bars and, on a harmful touch, marks the character dead; the
 * captive then stops moving and plays its death. While alive, it matches sound, animation and the
 * help sign to whether it moves.
 */
#include "enemies_ai/captives/captive.h"

#include "game_state/tags.h"

namespace ember {
namespace {

constexpr float kProtectionTime = 1;
constexpr float kHelpDelay = 0.5f;

}  // namespace

// The amount is ignored: one hit after the protection kills.
void CaptiveHealth::Damage(int /*damage*/, int /*dmgSourceID*/) {
  if (BarsDestroyed && ProtectionTimeEnd) Get<Captive>()->SetIsDead(true);
}

void CaptiveHealth::OnCreate() {
  Get<Captive>()->Bars->Destroyed.Subscribe(*this, [this] { StartRoutine(Protect()); });
}

void CaptiveHealth::OnTriggerEnter(Collider& other) {
  const bool harmful =
      other.Object().HasTag(Tags::DANGER_BLOCK) || other.Get<TagInterfaces::IHostileCharacter>();
  if (harmful && IsActiveAndEnabled()) Damage(1, DamageSourceId::kNoPlayer);
}

// Both flags are needed, so a hit half a second after the bars break does nothing.
Routine CaptiveHealth::Protect() {
  BarsDestroyed = true;
  co_await RealSeconds{kProtectionTime};
  Log::Debug("Captive: stop protection");
  ProtectionTimeEnd = true;
}

// Only the latest wish counts: an older trigger left set would undo it a frame later.
void CaptiveAnimationManager::Trigger(std::string_view name) {
  if (!animator) return;
  animator->ResetAllTriggers();
  animator->SetTrigger(name);
}

void Captive::ShowHelp(bool show) {
  // While a change is pending, further calls are dropped, so the value from the first call is the
  // one applied half a second later.
  if (std::exchange(_isShowing, true)) return;
  StartRoutine(CallAfter(Seconds{kHelpDelay}, [this, show] {
    // The effect may have been destroyed by a death during the delay.
    if (HelpEff) HelpEff->SetActive(show);
    _isShowing = false;
  }));
}

void Captive::Start() {
  BaseCharacter::Start();
  _movement = Get<MovementController>();
  _animation = Get<CaptiveAnimationManager>();
  _walkAudioSource = Get<AudioSource>();
}

void Captive::Update() {
  if (IsDead()) return;
  if (_movement->IsMoving()) {
    if (!_walkAudioSource->IsPlaying()) _walkAudioSource->Play();
    _animation->Walk();
  } else {
    _walkAudioSource->Stop();
    _animation->Idle();
  }
  ShowHelp(!_movement->IsMoving());
}

void Captive::OnDied() {
  _movement->SetEnabled(false);
  Rotation->LookDown();
  _animation->Death();
  _walkAudioSource->Stop();
  Destroy(HelpEff);
  BaseCharacter::OnDied();
}

}  // namespace ember
