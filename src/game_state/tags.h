#pragma once

#include <string_view>

#include "platform/core/game_object.h"

// What searches and contact tests know objects by.
namespace ember::Tags {

inline constexpr std::string_view CHARACTER = "character";
inline constexpr std::string_view ENEMY = "enemy";
inline constexpr std::string_view POINT = "point";
inline constexpr std::string_view FIRE = "fire";
inline constexpr std::string_view DANGER_BLOCK = "dangerblock";
inline constexpr std::string_view BOMB = "bomb";
inline constexpr std::string_view LET = "Let";                  // A wall.
inline constexpr std::string_view LET_PRESSED = "Let_pressed";  // Stops only the player.
inline constexpr std::string_view BLOCK_DESTRUCTABLE = "block_destractable";
inline constexpr std::string_view BUTTON_BOMB = "ButtonBomb";
inline constexpr std::string_view UNTAGGED = kUntagged;
inline constexpr std::string_view CAPTIVE = "Captive";
inline constexpr std::string_view PLAYER_SPAWN = "PlayerSpawn";
inline constexpr std::string_view PANELS = "Panels";
inline constexpr std::string_view BONUS = "Bonus";

}  // namespace ember::Tags

// Markers for the side that a character is on.
namespace ember::TagInterfaces {

struct IHostileCharacter {
  virtual ~IHostileCharacter() = default;
};

struct IFriendlyCharacter {
  virtual ~IFriendlyCharacter() = default;
};

}  // namespace ember::TagInterfaces
