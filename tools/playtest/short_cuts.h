#pragma once

#include "playtest/driver.h"

// Ways into play that skip the menus. Each gives a new player a name, a rider and the mount, and
// runs until the player can move.
namespace ember {

void EnterLevel(Driver& driver, std::string_view name, int mountId = 0);

// A map that is no part of the campaign, in the default style and without hints.
void EnterMapFile(Driver& driver, const std::filesystem::path& file, int mountId = 0);

// A quick match, as the mount screen searches one: against bots when no server is set.
void EnterMatch(Driver& driver, int mountId = 0);

// The rest of what these do, for those who go their own way afterwards.
void EquipPlayer(int mountId);
void AwaitControl(Driver& driver, std::string_view scene, float seconds = 10);
bool PlayerCanMove();
// Only starts the load, for a game that runs without a driver.
void LoadLevel(std::string_view name, int mountId = 0);
// The mount screen on the way into a level, as the level map opens it; its Play enters the level.
void LoadMountScreen(std::string_view level, int mountId = 0);
// A match against bots at once, without a search.
void LoadBotsMatch(int mountId = 0);

}  // namespace ember
