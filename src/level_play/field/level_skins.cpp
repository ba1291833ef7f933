/*
 * Puts the sprites of a chosen style on an object, and the backdrop and weather of the current
 * style on the level.
 */
#include "level_play/field/level_skins.h"

#include "level_play/field/level_controller.h"

namespace ember {

void LevelSkin::Dress(const GameObject& object, std::string_view style) {
  for (const Ref<LevelSkin>& skin : object.GetAll<LevelSkin>()) {
    if (skin->skinName == style) return skin->Activate();
  }
}

void BlockSkin::Activate() {
  Get<SpriteRenderer>()->sprite = sprite;
  if (RemoveShadow && !Object().Children().empty()) Object().Children().front()->SetActive(false);
}

void DangerBlockSkin::Activate() {
  ActiveSR->sprite = Active;
  DestroyedSR->sprite = Destroyed;
}

void BackgroundSwitcher::Start() {
  const std::string style = CurrentStyleName();
  const int tier = StyleTier(style);
  // Tiers count from 1, so tier 1 takes image 0; a lower one leaves backdrop and weather as they
  // were.
  if (tier < 1) return;
  BackgroundRenderer->sprite = BackgroundImages.at(static_cast<size_t>(tier - 1));
  SnowEff->SetActive(style == "iceland");
  AshEff->SetActive(style == "fireland");
}

}  // namespace ember
