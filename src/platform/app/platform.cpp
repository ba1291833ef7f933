/*
 * Puts the platform's systems into an engine one after another, each built without arguments
 * except the display, which takes its size.
 */
#include "platform/app/platform.h"

#include "platform/audio/audio.h"
#include "platform/graphics/display.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/storage/localisation.h"
#include "platform/ui/pointers.h"

namespace ember {

void ProvidePlatform(Engine& engine, Vec2i displaySize) {
  engine.Emplace<Display>(displaySize);
  engine.Emplace<Audio>();
  engine.Emplace<Input>();
  engine.Emplace<Pointers>();
  engine.Emplace<Physics>();
  engine.Emplace<Localisation>();
}

}  // namespace ember
