/*
 * The names by which scenes are loaded and compared, kept together so that each is spelt in one
 * place.
 */
#pragma once

#include <string_view>

namespace ember::Scenes {

inline constexpr std::string_view LEVEL = "lvl_1";  // Every campaign level.
// Where `Preload` goes by default once the player has a name and a mount.
inline constexpr std::string_view MENU = "menu";
inline constexpr std::string_view MOUNT_SCREEN = "mount_screen";
inline constexpr std::string_view CHARACTER_SCREEN = "character_selection";
inline constexpr std::string_view MULTIPLAYER_SCENE = "multiplayer";  // Every match.
inline constexpr std::string_view EMPTY = "Empty";
inline constexpr std::string_view WAITING_PLAYERS = "waitingPlayers";
inline constexpr std::string_view LEVEL_SKIN_SELECTION = "levelSkinSelection";
inline constexpr std::string_view LEVEL_SELECTION = "level_selection";
inline constexpr std::string_view SHOP = "shop";
inline constexpr std::string_view FIRST_MOUNT_SELECTION = "firstMountSelection";
// Begins with the whole name of `CHARACTER_SCREEN`, so the two must be told apart by full
// comparison, not by prefix.
inline constexpr std::string_view FIRST_CHARACTER_SELECTION = "character_selection_enter";
inline constexpr std::string_view PRELOAD = "preload";
inline constexpr std::string_view PREPRELOAD = "prepreload";  // The first scene.

}  // namespace ember::Scenes
