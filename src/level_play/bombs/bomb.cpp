/*
 * Runs a bomb from its fuse to its blast. A laid bomb goes off through the fuse routine or earlier
 * through ForceExplode; both end in Explode, which clears the warning for bots, places the fire
 * through CheckObstacles, gives the bomb back to its owner and destroys the object. In play with
 * bots, UpdPenalties meanwhile marks the cells that the fire would cover. Rain bombs take a
 * shorter path, without owner or markers.
 */
#include "level_play/bombs/bomb.h"

#include "game_state/audio/temp_audio_source.h"
#include "game_state/game_data.h"
#include "level_play/bombs/fire.h"
#include "level_play/match_link.h"
#include "level_play/navigation/environment.h"
#include "level_play/navigation/nav_object.h"
#include "level_play/player/character_control.h"

namespace ember {
namespace {

constexpr std::string_view kFuseRoutine = "WaitAndExplode";
constexpr Vec3 kScorchOffset{0, 0, -0.05f};
constexpr float kScorchTime = 3;

constexpr float kDangerRefresh = 0.15f;
constexpr float kDangerPenalty = 100;
constexpr float kCrossableShare = 0.25f;  // Of the fuse: until then a bot may still run through.
constexpr float kDangerLinger = 0.5f;

constexpr float kRainWarningTime = 1.5f;
constexpr float kRainFallTime = 1;

void ShowBlast(const Template& scorch, Sound sound, const Vec3& position) {
  Destroy(Instantiate(scorch, position + kScorchOffset), kScorchTime);
  TempAudioSource::Create(sound);
}

}  // namespace

void BombExplosion::Start() {
  InstTime = Time::Now();
  StartRoutine(WaitAndExplode(), kFuseRoutine);
  if (CurrentPlayMode() == PlayMode::WithBots) StartRoutine(UpdPenalties());
}

std::vector<Vec3> BombExplosion::GetFirelines() const {
  return Get<CheckObstacles>()->GetPositionsWithin(ExplosionSize);
}

Routine BombExplosion::WaitAndExplode() {
  co_await Seconds{ExplosionInterval};
  Explode(false);
}

void BombExplosion::ForceExplode() {
  StopRoutine(kFuseRoutine);
  Explode(true);
}

void BombExplosion::Explode(bool forced) {
  // Several fires may hit the bomb before it is gone; only the first call gets through, so the
  // owner is repaid once.
  if (std::exchange(_exploded, true)) return;
  ResetDangerArea();
  ShowBlast(BombAfterExplosionEff, BombExplosionAudio, Position());
  const bool credited = GameData::Multiplayer() && !IsBot;
  Get<CheckObstacles>()->SpreadFire(ExplosionPref, ExplosionSize, forced,
                                    credited ? PlayerComp : nullptr);
  ReturnToOwner();
  Destroy(Object());
}

// Undoes the decrement made when the bomb was laid. An owner that no longer exists is skipped.
void BombExplosion::ReturnToOwner() const {
  const Ref<BaseCharacter> owner = IsBot ? BotComp : Ref<BaseCharacter>(PlayerComp);
  if (owner) ++owner->Get<SimpleInventory>()->CurrentBombs;
}

Routine BombExplosion::UpdPenalties() {
  // One cell a frame, to spread the cost of a long line.
  const std::vector<Vec3> cells = GetFirelines();
  for (const Vec3& cell : cells) {
    // A blast between two frames has already emptied _dangerArea, and a marker made after that
    // would miss the cleanup.
    if (_exploded) co_return;
    NavObject& marker = NavObject::CreateTmp({Vec2{cell}, ExtUtils::GetObjectZ(cell.y)});
    marker.LayerName = NavLayers::kBombs;
    marker.penalty = kDangerPenalty;
    _dangerArea.emplace_back(marker);
    co_await NextFrame{};
  }
  while (!_exploded) {
    const float burnt = (Time::Now() - InstTime) / ExplosionInterval;
    for (const Ref<NavObject>& marker : _dangerArea) {
      // With a 2 s fuse, 0.3 s gives a burnt share of 0.15 and a penalty of 115; the first refresh
      // from 0.5 s on makes the cells impassable.
      marker->penalty = burnt < kCrossableShare ? kDangerPenalty * (1 + burnt) : ImpassablePenalty;
    }
    co_await Seconds{kDangerRefresh};
  }
}

void BombExplosion::ResetDangerArea() {
  // The markers outlast the blast by half a second, longer than the 0.3 s for which a FireLine
  // hurts by default.
  for (const Ref<NavObject>& marker : _dangerArea) Destroy(marker->Object(), kDangerLinger);
  _dangerArea.clear();
}

Routine ApocalypseBombExplosion::FallAndExplode() {
  Destroy(Instantiate(SpawnEff, Position()), kRainWarningTime);
  // The bomb appears after 1 s while the warning lasts 1.5 s, so the two overlap for half a
  // second. The fuse counts from the landing.
  co_await Seconds{kRainFallTime};
  Bomb->SetActive(true);
  co_await Seconds{ExplosionInterval};
  Explode(false);
}

void ApocalypseBombExplosion::Explode(bool forced) {
  if (std::exchange(_exploded, true)) return;
  ShowBlast(AfterExplosionEff, BombExplosionAudio, Position());
  Get<CheckObstacles>()->SpreadFire(ExplosionEff, ExplosionSize, forced);
  Destroy(Object());
}

void ApocalypseBombDestructable::Damage(int /*damage*/, int /*dmgSourceID*/) {
  Object().GetInParents<ApocalypseBombExplosion>()->Explode(true);
}

}  // namespace ember
