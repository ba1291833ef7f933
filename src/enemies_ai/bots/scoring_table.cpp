/*
 * Holds a bot's preferences as a sparse table of action, input and curve, and loads it into a
 * fresh scorer. The scorer adds up an action's curves, so the weights matter only relative to each
 * other.
 */
#include "enemies_ai/bots/scoring_table.h"

#include "enemies_ai/bots/bot_control.h"

namespace ember {
namespace {

using enum BotControl::Inputs;
using Action = BotControl::Actions;

template <int kWeight>
float Scaled(float input) {
  return kWeight * input;
}

// The exact comparison works because the inputs are exactly 0 or 1.
template <int kIfTrue, int kIfFalse>
float Either(float input) {
  return input == 1 ? kIfTrue : kIfFalse;
}

struct Cell {
  Action action;
  BotControl::Inputs input;
  UtilityBasedAI::Curve curve;
};

// With no reachable target, walking to a block scores 120 and a bomb beside one 130, so the bot
// walks up and then bombs. A reachable bonus at 400 beats both, and a fireline at 500 beats the
// bonus.
constexpr Cell kCells[] = {
    {Action::Idle, CanMove, Either<0, 200>},
    {Action::MoveToPlayer, CanReachTarget, Scaled<200>},
    {Action::MoveAwayFromBomb, OnFireline, Scaled<500>},
    {Action::SetupBomb, BlockMyself, Either<-150, 0>},
    {Action::SetupBomb, PlayerClose, Scaled<150>},
    {Action::SetupBomb, DestructableBlockClose, Scaled<130>},
    {Action::SetupBomb, HasBombs, Either<0, -500>},
    {Action::SetupBomb, CanSetupBomb, Either<0, -500>},
    {Action::SetupBomb, BombOnCooldown, Either<-500, 0>},
    {Action::SetupBomb, CanLeaveFireline, Either<0, -100>},
    {Action::SetupBomb, OnFireline, Either<-100, 0>},
    {Action::SetupBomb, DoSetupBombDangerous, Either<-200, 0>},
    {Action::MoveToClosestDestructableBlock, CanReachTarget, Either<-120, 120>},
    {Action::PickUpBonus, CanReachBonus, Either<400, 0>},
};

}  // namespace

UtilityBasedAI BotScoringTable() {
  UtilityBasedAI brain(static_cast<int>(Action::Count), static_cast<int>(Count));
  for (const Cell& cell : kCells) {
    // Pairs without a row stay null and add nothing.
    brain.At(static_cast<int>(cell.action), static_cast<int>(cell.input)) = cell.curve;
  }
  return brain;
}

}  // namespace ember
