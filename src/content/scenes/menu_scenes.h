#pragma once

#include "platform/core/world.h"

// The scenes outside a level and a match.
namespace ember {

void BuildFirstRiderScene(SceneBuilder& scene);
void BuildFirstMountScene(SceneBuilder& scene);
void BuildMainMenuScene(SceneBuilder& scene);
void BuildLevelMapScene(SceneBuilder& scene);
void BuildMountScene(SceneBuilder& scene);
void BuildRiderScene(SceneBuilder& scene);
void BuildShopScene(SceneBuilder& scene);
void BuildMatchSetupScene(SceneBuilder& scene);

}  // namespace ember
