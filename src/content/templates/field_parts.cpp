/*
 * Small helpers from which the templates of tiles, landmarks and riders are put together.
 */
#include "content/templates/field_parts.h"

#include "game_state/grid/consts.h"
#include "level_play/field/effects.h"
#include "level_play/field/event_sounds.h"
#include "platform/animation/figure.h"

namespace ember {

Sprite TileSprite(std::string_view style, std::string_view name) {
  return Sprite(fmt::format("tiles/{}#{}", style, name));
}

Template EffectTemplate(std::string_view name, float seconds, Sound sound) {
  const std::string figure = fmt::format("effects/{}", name);
  // The captures are copies, so the template can outlive this call. With `seconds` at 0 nothing
  // here removes the effect.
  return {figure, [=](GameObject& object) {
            AddFigure(object, figure);
            if (seconds > 0) object.Add<DestroyAfter>(seconds);
            if (sound) object.Add<AppearSound>(sound);
          }};
}

Template TeleportEffect() { return EffectTemplate("teleport", 0, Sound("effects/teleport")); }

void MakeSolid(GameObject& object, std::string_view tag) {
  object.SetTag(tag);
  // A new `BoxCollider` is a trigger, which `AddTrigger` relies on, so a solid one has to say
  // otherwise.
  object.Add<BoxCollider>(Consts::CellSize).isTrigger = false;
}

Collider& AddTrigger(GameObject& object, float side) {
  return object.Add<BoxCollider>(Consts::CellSize * side);
}

}  // namespace ember
