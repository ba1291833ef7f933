#pragma once

#include "enemies_ai/bots/bot_control.h"
#include "game_state/grid/grid.h"
#include "level_play/navigation/pathfinding.h"

namespace ember {

// One thing that a bot does, run once as a routine of the bot. A walk is planned when it starts
// and never again.
class BotAction {
 public:
  explicit BotAction(BotControl& bot) : Bot(bot) {}
  virtual ~BotAction() = default;

  virtual Routine Run() = 0;
  // It ends at its next step.
  virtual void Stop() { Stopped = true; }

  BotControl& Bot;
  bool IsFinished = false;
  bool Stopped = false;

 protected:
  // Walks the mover's path until it ends or the action is stopped.
  Routine Follow();
  // Sets out for the goal, or for the centre of its own cell if there is none.
  Routine WalkTo(std::optional<Vec3> goal);

 private:
  void Advance();
};

// The six things that a bot can do.
class BotActionsContainer {
 public:
  static std::unique_ptr<BotAction> Create(BotControl::Actions action, BotControl& bot);

  // Stands, also between two cells.
  class Idle final : public BotAction {
   public:
    using BotAction::BotAction;
    Routine Run() override;
  };

  // Walks to where its opponent stands now.
  class MoveToPlayer final : public BotAction {
   public:
    using BotAction::BotAction;
    Routine Run() override;
  };

  // Runs to the nearest cell that will not burn.
  class MoveAwayFromBomb final : public BotAction {
   public:
    // Every cell that a bomb will burn costs this much or more.
    static constexpr float SAFE_PENALTY = 100;

    using BotAction::BotAction;
    Routine Run() override;
    // Gives `myPos` only if there is no such cell.
    static NavigationCell FindClosestReacheableFreeCell(NavigationCell myPos, const Grid& grid);
  };

  // Lays a bomb where it stands.
  class SetupBomb final : public BotAction {
   public:
    using BotAction::BotAction;
    Routine Run() override;
  };

  // Walks to a free cell beside a block: despite the name, any block.
  class MoveToClosestBlock final : public BotAction {
   public:
    using BotAction::BotAction;
    Routine Run() override { return WalkTo(PickGoal()); }

   private:
    std::optional<Vec3> PickGoal() const;
  };

  // Walks to the nearest bonus within reach.
  class MoveToBonus final : public BotAction {
   public:
    using BotAction::BotAction;
    Routine Run() override { return WalkTo(PickGoal()); }

   private:
    std::optional<Vec3> PickGoal() const;
  };
};

}  // namespace ember
