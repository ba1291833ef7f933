#pragma once

#include <string>

#include "game_state/catalogue/localised_component.h"
#include "game_state/saved/saved_records.h"
#include "platform/graphics/sprite.h"

namespace ember {

// The name and stats of one level of one mount.
class MountInfo final : public Component {
 public:
  MountSettings Settings() const { return MountSettings(mountId); }

  int mountId = 0;
  std::string mountName;
  int mountHealth = 0;
  int bombs = 0;
  int speed = 0;
  int bombPower = 0;  // Fire length.
};

// The catalogue's entry for one level of one mount: its looks, its prices and the next level.
class MountCardContent final : public Component {
 public:
  // Whether there is a next level and the player can pay for it.
  bool CanUpgrade() const;
  // Pays, and makes the next level available in place of this one. The current mount stays.
  bool Upgrade();

  Sprite avatar;
  Sprite ribbon;
  Sprite borders;
  Sprite mysteryAvatar;  // Shown as a silhouette before this level is owned.
  Ref<MountInfo> info;
  Ref<MountCardContent> upgrade;  // Empty at the top level.
  int upgradeCost = 0;
  int buyCost = 0;
  int buyCostCrystals = 0;  // The price in gems, when `buyCost` is 0.
  Template mount;           // The character that the player rides into a level.
  bool canBeBought = false;

  // Development switches, which only an editor acts on; the game leaves them be.
  bool reset = false;
  bool available = false;
  bool unavailable = false;
};

// Writes the translated name into the `MountInfo` of its object.
class MountInfoLocalizationControl final : public LocalisedComponent {
 public:
  std::string LocalizedMountName;  // A key of the string tables.

 private:
  void UpdateComponentValue() override;
};

// A mount's id fixes its rarity (1 to 3), its level (1 to 3) and its league (1 to 5).
namespace ExtUtils {

inline constexpr int kLevelsPerMount = 3;

constexpr int GetMountRarity(int id) {
  constexpr int kFirstRare = 9;
  constexpr int kFirstLegendary = 21;
  return id < kFirstRare ? 1 : id < kFirstLegendary ? 2 : 3;
}

constexpr int GetMountLevel(int id) { return id % kLevelsPerMount + 1; }

constexpr int GetLeague(int mountID) {
  const int level = GetMountLevel(mountID);
  return level >= 1 ? GetMountRarity(mountID) + level - 1 : 0;
}

}  // namespace ExtUtils
}  // namespace ember
