#pragma once

#include <array>
#include <string>

#include "game_state/catalogue/levels.h"
#include "platform/core/core.h"
#include "platform/graphics/sprite_renderer.h"

namespace ember {

// How its object looks in one style. A template may carry one for each.
class LevelSkin : public Component {
 public:
  // Activates the object's first skin of that style, if it has one.
  static void Dress(const GameObject& object, std::string_view style);

  virtual void Activate() = 0;

  std::string skinName = "default";
};

// A skin for an object that is a single sprite, with its shadow as the first child.
class BlockSkin final : public LevelSkin {
 public:
  void Activate() override;

  Sprite sprite;
  bool RemoveShadow = false;
};

// A skin for thorns, grown and burnt.
class DangerBlockSkin final : public LevelSkin {
 public:
  void Activate() override;

  Sprite Active;
  Sprite Destroyed;
  Ref<SpriteRenderer> ActiveSR;
  Ref<SpriteRenderer> DestroyedSR;
};

// A skin for one renderer anywhere below the object.
class OneSpriteSkin final : public LevelSkin {
 public:
  void Activate() override { SpRender->sprite = Skin; }

  Ref<SpriteRenderer> SpRender;
  Sprite Skin;
};

// Chooses the backdrop and the weather by the style.
class BackgroundSwitcher final : public Component {
 public:
  Ref<SpriteRenderer> BackgroundRenderer;
  std::array<Sprite, kStyleNames.size()> BackgroundImages;  // By style.
  Ref<GameObject> SnowEff;
  Ref<GameObject> AshEff;

 private:
  void Start() override;
};

}  // namespace ember
