/*
 * Condenses the state of the field and of the bot's own components into flags that the scoring of
 * actions reads. A routine picks a random opponent and keeps it for a while, and `ForceUpdate`
 * refreshes the flags by asking the sibling sensors, the mover and the bomb control. `Inputs` only
 * copies the flags out, so it is as fresh as the last update.
 */
#include "enemies_ai/bots/bot_sensors.h"

#include "enemies_ai/bots/bot_body.h"
#include "enemies_ai/bots/bot_movement.h"
#include "game_state/ext_utils.h"

namespace ember {
namespace {

// From the centre of a cell this takes in a block one step away, but not a diagonal one at about
// 1.41 steps.
constexpr float kBlockClose = 1.1f * Consts::Step;
// Wide enough for the diagonal neighbours at about 1.41 steps, but not for a bomb two steps away.
constexpr float kBombClose = 1.5f * Consts::Step;
constexpr float kLeastCloseness = 0.7f * Consts::Step;
constexpr float kMostCloseness = 1.5f * Consts::Step;
constexpr float kClosenessTime = 2;

}  // namespace

void BotScensors::Start() {
  if (!Get<BonusSensor>()) Object().Add<BonusSensor>();
  StartRoutine(FindTarget());
}

void BotScensors::ForceUpdate(float dt) {
  const BonusSensor& bonuses = *Get<BonusSensor>();
  BonusInView = bonuses.BonusInView();
  CanReachBonus = bonuses.NearestReachable().has_value();

  const BotMovementControl& mover = *Get<BotMovementControl>();
  CanMove = !mover.IsAllStoped();
  CanMoveInCurrentDirection = mover.CanMove();

  // Must come before `PlayerClose`, which compares against the distance drawn here.
  UpdateCloseness(dt);
  CanReachTarget = Target && !Get<BotMemoryControl>()->PathTo(Target->Position()).empty();
  PlayerClose = IsWithin(Target, _koeff);

  const BotBombControl& bombs = *Get<BotBombControl>();
  HasBombs = bombs.HasBombs();
  CanSetupBomb = bombs.IsThisPlaceFree();
  BombOnCooldown = bombs.BombOnCooldown();

  const FirelineSensor& fireline = *Get<FirelineSensor>();
  CanLeaveFireline = fireline.CanLeaveFireline(mover.Speed);
  OnFireline = fireline.OnFireline();

  DestructableBlockClose =
      IsWithin(ExtUtils::FindClosest(Object(), Tags::BLOCK_DESTRUCTABLE), kBlockClose);
  DoSetupBombDangerous = IsWithin(ExtUtils::FindClosest(Object(), Tags::BOMB), kBombClose);
}

BotScensors::InputValues BotScensors::Inputs() const {
  // The order must match `BotControl::Inputs`, because the scores look values up by position. The
  // assertion below catches a wrong count, but not two swapped flags.
  const std::array flags{CanMove,
                         CanMoveInCurrentDirection,
                         CanReachTarget,
                         HasBombs,
                         CanSetupBomb,
                         CanLeaveFireline,
                         PlayerClose,
                         OnFireline,
                         DestructableBlockClose,
                         CanReachBonus,
                         BlockMyself,
                         BombOnCooldown,
                         DoSetupBombDangerous};
  static_assert(flags.size() == InputValues{}.size());
  InputValues values{};
  std::ranges::copy(flags, values.begin());
  return values;
}

Routine BotScensors::FindTarget() {
  while (true) {
    std::vector<Ref<GameObject>> candidates = FindAllWithTag(Tags::ENEMY);
    // Bots are candidates for each other, so the bot has to take itself out.
    std::erase(candidates, Ref<GameObject>(Object()));
    std::ranges::copy(FindAllWithTag(Tags::CHARACTER), std::back_inserter(candidates));
    Target = ExtUtils::PickRandom(candidates);
    // With nobody to choose, the wait is zero, so the search resumes without the long cooldown.
    co_await Seconds{Target ? searchTargetCooldown : 0};
  }
}

void BotScensors::UpdateCloseness(float dt) {
  // The timer starts at zero, which is not below zero, so the first update only counts down. Until
  // the first draw the distance is 0 and nothing is close.
  if (_playerCloseTimer < 0) {
    _koeff = Random::Range(kLeastCloseness, kMostCloseness);
    _playerCloseTimer = kClosenessTime;
  } else {
    _playerCloseTimer -= dt;
  }
}

bool BotScensors::IsWithin(Ref<GameObject> object, float distance) const {
  return object && glm::distance(object->Position(), Position()) < distance;
}

}  // namespace ember
