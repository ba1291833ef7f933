/*
 * Templates for the fixed points of a level: where players appear, the start marker, the exit and
 * the chest. Each returns a name and a function that dresses a new object, so tuning is read and
 * components are added when an object is built, not when the template is made.
 */
#include "content/templates/landmarks.h"

#include "content/templates/bot.h"
#include "content/templates/field_parts.h"
#include "content/tuning.h"
#include "game_state/tags.h"
#include "level_play/field/chest.h"
#include "level_play/field/level_controller.h"
#include "level_play/field/level_exit.h"
#include "level_play/player/player_spawn.h"
#include "platform/animation/figure.h"
#include "platform/audio/audio_source.h"

namespace ember {
namespace {

// A share of a cell. With a rider's body of 0.4, the two touch once their centres are less than
// 0.45 of a cell apart, so a rider in the middle of the next cell does not set it off.
constexpr float kExitSide = 0.5f;

}  // namespace

Template PlayerSpawnTemplate() {
  return {"player spawn", [](GameObject& object) {
            object.SetTag(Tags::PLAYER_SPAWN);
            auto& spawn = object.Add<InstantiatePlayers>();
            spawn.BotPref = BotTemplate();
            spawn.SpawnEff = EffectTemplate("spawn", 0, Sound("effects/spawn"));
            spawn.TeleportEff = TeleportEffect();
          }};
}

Template StartMarkerTemplate() {
  return {"start marker", [](GameObject& object) {
            AddFigure(object, "field/start_point");
            object.Add<start_point_anim>();
          }};
}

Template ExitTemplate() {
  return {"exit", [](GameObject& object) {
            AddFigure(object, "field/end_point");
            AddTrigger(object, kExitSide);
            object.Add<end_point_anim>();
            object.Add<LevelExit>();
          }};
}

Template ChestTemplate() {
  return {"chest", [](GameObject& object) {
            AddFigure(object, "field/chest");
            object.Add<AudioSource>(Sound("effects/chest_open"));
            auto& chest = object.Add<Chest>();
            chest.Coins = Tuning("field/chest").Int("coins");
            // `AddFigure` has to come first, as it brings the `Animator` that is fetched here.
            chest.Anim = object.Get<Animator>();
            chest.openingClip = "open";
            chest.TeleportEff = TeleportEffect();
          }};
}

}  // namespace ember
