/*
 * Carries out a bot's decisions as routines. A walking action picks its goal once, hands the mover
 * a path and advances it frame by frame until it arrives or is stopped. IsFinished tells
 * BotControl that the same action may be started anew, so each Run has to end with it set.
 */
#include "enemies_ai/bots/bot_actions.h"

#include "enemies_ai/bots/bot_body.h"
#include "enemies_ai/bots/bot_movement.h"
#include "enemies_ai/bots/bot_sensors.h"
#include "game_state/ext_utils.h"

namespace ember {
namespace {

constexpr float kFleeDelay = 0.08f;
constexpr int kBlockRepicks = 4;

std::vector<Vec3> PathTo(const BotControl& bot, const Vec3& goal) {
  return bot.Get<BotMemoryControl>()->PathTo(goal);
}

}  // namespace

Routine BotAction::Follow() {
  const BotMovementControl& mover = *Bot.BotMovement;
  // Reaching one waypoint is not the end while others are left in Targets.
  while (!Stopped && !(mover.Targets.empty() && mover.ReachTarget())) {
    Advance();
    co_await NextFrame{};
  }
  IsFinished = true;
}

Routine BotAction::WalkTo(std::optional<Vec3> goal) {
  BotMovementControl& mover = *Bot.BotMovement;
  if (goal) {
    mover.SetPath(PathTo(Bot, *goal));
  } else {
    mover.SetTarget(Bot.Position());
  }
  co_await NextFrame{};

  while (!Stopped && !mover.ReachTarget()) {
    Advance();
    co_await NextFrame{};
  }
  if (!Stopped) co_await NextFrame{};
  IsFinished = true;
}

void BotAction::Advance() {
  BotMovementControl& mover = *Bot.BotMovement;
  // A blocked bot makes for the centre of its own cell instead of pushing on; no new path is
  // planned here.
  if (!mover.CanMove()) mover.SetTarget(Bot.Position());
  mover.MakeMove();
}

std::unique_ptr<BotAction> BotActionsContainer::Create(BotControl::Actions action,
                                                       BotControl& bot) {
  switch (action) {
    case BotControl::Actions::MoveToPlayer:
      return std::make_unique<MoveToPlayer>(bot);
    case BotControl::Actions::MoveAwayFromBomb:
      return std::make_unique<MoveAwayFromBomb>(bot);
    case BotControl::Actions::SetupBomb:
      return std::make_unique<SetupBomb>(bot);
    case BotControl::Actions::MoveToClosestDestructableBlock:
      return std::make_unique<MoveToClosestBlock>(bot);
    case BotControl::Actions::PickUpBonus:
      return std::make_unique<MoveToBonus>(bot);
    default:
      return std::make_unique<Idle>(bot);
  }
}

Routine BotActionsContainer::Idle::Run() {
  IsFinished = true;
  co_return;
}

Routine BotActionsContainer::SetupBomb::Run() {
  Bot.BombComp->SetupBomb();
  IsFinished = true;
  co_return;
}

Routine BotActionsContainer::MoveToPlayer::Run() {
  // The position is read once, so the bot may arrive where its opponent no longer is. Without a
  // target the action ends at once.
  if (const Ref<GameObject> target = Bot.Sensors->Target) {
    Bot.BotMovement->SetPath(PathTo(Bot, target->Position()));
    co_await Follow();
  }
  IsFinished = true;
}

Routine BotActionsContainer::MoveAwayFromBomb::Run() {
  const FirelineSensor& fireline = *Bot.Get<FirelineSensor>();
  // This is a copy, because the sensor's own list may change during the wait. If none of these
  // bombs still threatens afterwards, the bot just follows whatever path the mover already has.
  const std::vector<Ref<BombExplosion>> bombs = fireline.Bombs;
  co_await Seconds{kFleeDelay};

  if (std::ranges::any_of(bombs, [&](const auto& bomb) { return fireline.Threatens(bomb); })) {
    const NavigationCell goal = FindClosestReacheableFreeCell(
        ExtUtils::PosToNavigationGrid(Bot.Position()), BotMemoryControl::GetMergedGrid());
    Bot.BotMovement->SetPath(PathTo(Bot, ExtUtils::NavigationGridToPos(goal)));
  }
  co_await Follow();
}

NavigationCell BotActionsContainer::MoveAwayFromBomb::FindClosestReacheableFreeCell(
    NavigationCell myPos, const Grid& grid) {
  // A breadth-first search: `reached` is both the queue and the list of cells seen, so the first
  // cell that is cheap enough is also the fewest steps away. The loop counts by index because
  // push_back may move the storage. A neighbour at 99 is returned; one at 100 is passed through,
  // if it is below MAX_PENALTY. The starting cell itself is not tested.
  std::vector<const Node*> reached{&grid.At(myPos)};
  for (size_t next = 0; next < reached.size(); ++next) {
    for (const Node* neighbour : grid.GetNeighbours(*reached[next])) {
      if (neighbour->penalty >= Node::MAX_PENALTY || std::ranges::count(reached, neighbour) > 0) {
        continue;
      }
      if (neighbour->penalty < SAFE_PENALTY) return neighbour->Cell();
      reached.push_back(neighbour);
    }
  }
  Log::Debug("Not found good place");
  return myPos;
}

std::optional<Vec3> BotActionsContainer::MoveToClosestBlock::PickGoal() const {
  std::vector<Vec3> candidates;
  for (const auto& block : NearestFirst(FindAllWithTag(Tags::BLOCK_DESTRUCTABLE), Bot.Position())) {
    std::ranges::copy(Bot.BlockingComp->FindFreeFacesAroundPos(block->Position()),
                      std::back_inserter(candidates));
  }
  if (candidates.empty()) return std::nullopt;

  Vec3 goal = ExtUtils::PickRandom(candidates);
  // Each round tests the pick before it, so of at most five picks the fifth is returned untested
  // and may have no path.
  for (int repick = 0; repick < kBlockRepicks && PathTo(Bot, goal).empty(); ++repick) {
    goal = ExtUtils::PickRandom(candidates);
  }
  return goal;
}

std::optional<Vec3> BotActionsContainer::MoveToBonus::PickGoal() const {
  return Bot.Get<BonusSensor>()->NearestReachable();
}

}  // namespace ember
