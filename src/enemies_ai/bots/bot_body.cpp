/*
 * Turns a bot's decisions and the hits it takes into bombs, deaths and animation states. The
 * components meet in BotControl: it holds the bomb count, receives hits as intents and offers the
 * Died event, upon which BotHealth credits the kill and has BotAnim show the death and remove the
 * bot.
 */
#include "enemies_ai/bots/bot_body.h"

#include "enemies_ai/bots/bot_movement.h"
#include "level_play/bombs/bomb.h"
#include "level_play/bombs/throw_bomb.h"
#include "level_play/match_link.h"
#include "platform/animation/animator.h"

namespace ember {
namespace {

constexpr std::string_view kStateParameter = "State";
constexpr float kDyingTime = 2;

}  // namespace

void BotBombControl::SetupBomb() {
  BotControl& bot = *Get<BotControl>();
  if (bot.IsDead() || _isOnCooldown) return;
  // Decisions come every 0.1 seconds, so a bot that keeps choosing a bomb gets to try at about one
  // in five of them.
  _isOnCooldown = true;
  StartRoutine(CallAfter(Seconds{THROW_BOMB_COOLDOWN}, [this] { _isOnCooldown = false; }));
  if (!IsThisPlaceFree() || !HasBombs()) return;

  GameObject& object = Instantiate(BombPref, ExtUtils::SnapToGrid(Position()));
  SetExcludeBomb(object);
  BombExplosion& bomb = *object.Get<BombExplosion>();
  bomb.IsBot = true;
  bomb.ExplosionSize = bot.TotalBombSize();
  bomb.BotComp = bot;
  bot.SetCurrentBombs(bot.CurrentBombs() - 1);
}

bool BotBombControl::IsThisPlaceFree() const { return ThrowBomb::IsThisPlaceFree(Position()); }

void BotBombControl::SetExcludeBomb(GameObject& bomb) {
  for (const Ref<PointTrigerEnemy>& probe : Object().GetAllInChildren<PointTrigerEnemy>()) {
    probe->exclude.emplace_back(bomb);
  }
}

void BotHealth::Damage(int /*damage*/, int dmgSourceID) {
  if (Immortal) return;
  // Noted before the intent, since OnBotDied reads it if this hit proves to be the last.
  LastPlayerWhoDidDamageToMe = dmgSourceID;
  Get<BotControl>()->Intent(std::make_unique<KillIntent>());
}

void BotHealth::Start() {
  Get<BotControl>()->Died.Subscribe(*this, [this] { OnBotDied(); });
}

void BotHealth::OnBotDied() {
  const BotControl& bot = *Get<BotControl>();
  bot.Rotation->LookDown();
  bot.AnimComp->SetDead();
  MatchLink& match = Use<MatchLink>();
  if (LastPlayerWhoDidDamageToMe == match.LocalId()) match.AddKill();
}

BotAnim::BotState BotAnim::State() const {
  return static_cast<BotState>(Get<Animator>()->GetInteger(kStateParameter));
}

void BotAnim::SetState(BotState state) {
  // The animator receives the enum's number, 0 for Idle, 1 for Run and 2 for Dead, so reordering
  // BotState would change what is shown.
  Get<Animator>()->SetInteger(kStateParameter, static_cast<int>(state));
}

void BotAnim::SetDead() {
  SetState(BotState::Dead);
  // This removes the object that holds BotControl, not just the look below it, and leaves the
  // death two seconds to play.
  Destroy(Object().GetInParents<BotControl>()->Object(), kDyingTime);
}

void BotAnim::Start() {
  BotMovementCtrl = Object().GetInParents<BotMovementControl>();
  BotControlComp = Object().GetInParents<BotControl>();
}

void BotAnim::Update() {
  // Without this the next frame would overwrite Dead with Idle.
  if (BotControlComp->IsDead()) return;
  const bool runs =
      BotControlComp->CurrAction != BotControl::Actions::Idle && BotMovementCtrl->CanMove();
  SetState(runs ? BotState::Run : BotState::Idle);
}

}  // namespace ember
