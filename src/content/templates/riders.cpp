/*
 * Builds the riders: the body that players and bots share, the look of a mount, and the whole of a
 * player's character. The character is scaled by `kScale`, and that scale passes on to its
 * children. Sizes and offsets meant in cells are therefore divided by `kScale`, and children that
 * should keep their own size get a scale of 1 / `kScale`.
 */
#include "content/templates/riders.h"

#include "content/templates/bombs.h"
#include "content/templates/bonuses.h"
#include "content/templates/field_parts.h"
#include "content/tuning.h"
#include "enemies_ai/bots/bot_body.h"
#include "game_state/audio/disable_on_pause.h"
#include "game_state/tags.h"
#include "level_play/bombs/throw_bomb.h"
#include "level_play/field/effects.h"
#include "level_play/player/character_control.h"
#include "level_play/player/looks.h"
#include "level_play/player/movement.h"
#include "level_play/player/player_health.h"
#include "level_play/player/player_net_control.h"
#include "level_play/player/player_spawn.h"
#include "platform/animation/figure.h"

namespace ember {
namespace {

// The one source of the scale; `AddRiderBody` sets it and the rest of the code here cancels it.
constexpr float kScale = InstantiatePlayers::kCharacterScale;
// The side of the body as a share of a cell, before the scale is cancelled.
constexpr float kBodySide = 0.4f;
// Tiny and a whole cell away, a probe touches just the neighbour of the nearest cell.
constexpr float kProbeSide = 0.01f;
constexpr float kInFrontOfItsRow = -0.003f;
constexpr float kStepVolume = 0.5f;

// The offset is local to a scaled object. Were `kScale` 2, the probe would sit at half a `Step`
// locally and so a whole `Step` away in the world. Without the division it would land in the wrong
// cell.
pointTriger& AddProbe(GameObject& object, ViewDirection direction) {
  GameObject& probe = object.AddChild("probe");
  probe.SetTag(Tags::POINT);
  probe.SetLocalPosition(ExtUtils::DirToVector(direction) * Consts::Step / kScale);
  AddTrigger(probe, kProbeSide / kScale);
  return probe.Add<pointTriger>();
}

void AddMovement(GameObject& object) {
  object.Add<AudioSource>(Sound("effects/step"), true).volume = kStepVolume;
  object.Add<DisableAudioSourceOnPause>();
  object.Add<WalkSound>();
  auto& movement = object.Add<CharacterMovementControl>();
  movement.Sensivity = Tuning("field/player").Float("deadZone");
  movement.PointUp = AddProbe(object, ViewDirection::Up);
  movement.PointDown = AddProbe(object, ViewDirection::Down);
  movement.PointRight = AddProbe(object, ViewDirection::Right);
  movement.PointLeft = AddProbe(object, ViewDirection::Left);
}

}  // namespace

// Meant to hang below a body from `AddRiderBody`; on an unscaled parent it would come out at the
// wrong size. The figure must have the parts "front", "back" and "side", each with a "rider"
// inside, as the sprites of the riders are fetched without a check.
Template MountLookTemplate(std::string name) {
  return {"look", [name](GameObject& object) {
            object.SetLocalScale(1 / kScale);
            object.SetLocalPosition({0, 0, kInFrontOfItsRow});
            AddFigure(object, "mounts/" + name);
            auto& views = object.Add<ThreeSideSkin>();
            views.front = object.Find("front");
            views.back = object.Find("back");
            views.right = object.Find("side");
            auto& saddle = object.Add<RiderSwitcher>();
            saddle.front = object.Find("front/rider")->Get<SpriteRenderer>();
            saddle.back = object.Find("back/rider")->Get<SpriteRenderer>();
            saddle.side = object.Find("side/rider")->Get<SpriteRenderer>();
            object.Add<anim_down>();
            object.Add<BotAnim>();
          }};
}

GameObject& AddRiderBody(GameObject& object) {
  object.SetLocalScale(kScale);
  AddTrigger(object, kBodySide / kScale);
  object.Add<MirroredRotationController>();
  object.Add<DiedAudio>(Sound("effects/player_death"));
  auto& hurt = object.Add<HurtEffect>();
  hurt.sound = Sound("effects/hurt");
  hurt.shake = Tuning("field/player").Float("hurtShake");

  // Whatever is put below this child is back at world size, though it still moves with the rider.
  GameObject& effects = object.AddChild("effects");
  effects.SetLocalScale(1 / kScale);
  return effects;
}

Template PlayerTemplate(std::string mountName) {
  return {"player", [mountName](GameObject& object) {
            object.SetTag(Tags::CHARACTER);
            // Goes first, because the child that it returns becomes the character's
            // `effectHolder`.
            GameObject& effects = AddRiderBody(object);
            // Only the template is handed over; no mount is created at this point.
            object.Add<CharacterPreset>().mount = MountLookTemplate(mountName);
            object.Add<PlayerNetControl>();
            object.Add<PlayerHealth>();
            auto& character = object.Add<CharacterControl>();
            character.effectHolder = effects;
            character.resurrectShield = ShieldTemplate();
            AddMovement(object);
            object.Add<ThrowBomb>().BombPref = BombTemplate();
          }};
}

}  // namespace ember
