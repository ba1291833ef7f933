#pragma once

namespace ember {

// The most players that a match holds, numbered from 1.
inline constexpr int kMatchPlayers = 4;

// The kinds of match. The numbers travel to the servers.
enum class GameTypes { Quick = 0, Rating = 1, WithFriends = 2 };

// The on-screen controls that the player has chosen. The numbers are saved.
enum class InputType { None = 0, Arrows = 1, Joystick = 2 };

}  // namespace ember
