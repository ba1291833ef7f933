#pragma once

#include <string>

#include "game_state/catalogue/localised_component.h"
#include "game_state/saved/saved_records.h"
#include "platform/graphics/sprite.h"

namespace ember {

// Who a rider is.
class CharacterInfo final : public Component {
 public:
  CharacterSettings Settings() const { return CharacterSettings(characterId); }

  int characterId = 0;
  std::string characterName;
};

// How a rider looks in the saddle.
class RiderSkin final : public Component {
 public:
  std::string skinName;
  Sprite front;
  Sprite back;
  Sprite side;
};

// The catalogue's entry for a rider.
class CharacterCardContent final : public Component {
 public:
  Sprite smallAvatar;
  Sprite bigAvatar;
  Ref<RiderSkin> skin;
  Ref<CharacterInfo> info;
  int PriceCoins = 0;
  int PriceGems = 0;
};

// Fills the `CharacterInfo` and `CharacterCardContent` of its object from the catalogue.
class CharacterLoader final : public Component {
 public:
  int CharacterID = 0;

 private:
  void OnCreate() override;
};

// Writes the translated name into the `CharacterInfo` of its object.
class CharacterInfoLocalizationControl final : public LocalisedComponent {
 public:
  std::string LocalizedCharacterName;  // A key of the string tables.

 private:
  void UpdateComponentValue() override;
};

}  // namespace ember
