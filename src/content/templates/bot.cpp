/*
 * Assembles a bot: a rider's body, its controls and health, four probes for the mover, and the
 * sensors. The body comes first, because it returns the effects object that BotControl holds.
 * Bombs come from the same template that players use.
 */
#include "content/templates/bot.h"

#include "content/templates/bombs.h"
#include "content/templates/enemy_parts.h"
#include "content/templates/riders.h"
#include "enemies_ai/bots/bot_body.h"
#include "enemies_ai/bots/bot_movement.h"
#include "enemies_ai/bots/bot_sensors.h"
#include "level_play/player/player_spawn.h"

namespace ember {
namespace {

PointTrigerEnemy& AddProbe(GameObject& object, ViewDirection direction) {
  // Tuning gives the probe's lengths in cells. Dividing by the character's scale cancels that
  // scale, so a "to" of 1 comes out as one Step in the world.
  constexpr float kCell = Consts::Step / InstantiatePlayers::kCharacterScale;
  const Tuning tuning("bots/probe");
  auto& probe = AddFeeler(object, direction, tuning.Float("from") * kCell,
                          tuning.Float("to") * kCell, tuning.Float("width") * kCell)
                    .Add<PointTrigerEnemy>();
  probe.isBot = true;
  return probe;
}

void BuildBot(GameObject& object) {
  object.SetTag(Tags::ENEMY);
  GameObject& effects = AddRiderBody(object);
  object.Add<CharacterPreset>().IsBot = true;
  object.Add<BotControl>().effectHolder = effects;
  object.Add<BotHealth>();
  object.Add<BotBombControl>().BombPref = BombTemplate();

  auto& mover = object.Add<BotMovementControl>();
  mover.Direction = ViewDirection::Down;
  // Each probe must go in the field of its own direction, since the mover tells them apart by
  // field alone.
  mover.PointUp = AddProbe(object, ViewDirection::Up);
  mover.PointDown = AddProbe(object, ViewDirection::Down);
  mover.PointRight = AddProbe(object, ViewDirection::Right);
  mover.PointLeft = AddProbe(object, ViewDirection::Left);

  object.Add<BotMemoryControl>();
  object.Add<FirelineSensor>();
  object.Add<BonusSensor>();
  object.Add<BlockingSensor>();
  object.Add<BotScensors>();
}

}  // namespace

Template BotTemplate() { return {"bot", BuildBot}; }

}  // namespace ember
