#pragma once

#include "content/hud/hud.h"

namespace ember {

// The page that tells the player that they cannot pay; hidden at first.
GameObject& AddShortagePage(SceneBuilder& scene);

// Each adds a shop, and what opens it to the display.
void AddHeartsShop(SceneBuilder& scene, const Hud& hud, GameObject& shortagePage);
void AddPotionsShop(SceneBuilder& scene, const Hud& hud, GameObject& shortagePage);

}  // namespace ember
