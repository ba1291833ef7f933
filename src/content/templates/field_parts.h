#pragma once

#include <string>

#include "platform/audio/sound.h"
#include "platform/core/core.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"

namespace ember {

// Draw orders on the field; whatever stands has 0.
namespace FieldOrder {
inline constexpr int kBackdrop = -30;
inline constexpr int kFloor = -20;
inline constexpr int kFlat = -10;
}  // namespace FieldOrder

// One drawing of a style's tile set.
Sprite TileSprite(std::string_view style, std::string_view name);

// The figure "effects/NAME", with a sound if there is one. It removes itself after `seconds`, if
// that is above 0.
Template EffectTemplate(std::string_view name, float seconds = 0, Sound sound = {});
Template TeleportEffect();

// Tags the object and lets it fill its cell, so that probes and rays meet it.
void MakeSolid(GameObject& object, std::string_view tag);
// A square trigger with a side of that share of a cell.
Collider& AddTrigger(GameObject& object, float side);

}  // namespace ember
