#pragma once

#include "platform/core/core.h"

namespace ember {

// The ids of the two hints that stop the game. docs/levels.md lists them all.
inline constexpr int kControlsTutorial = 1;
inline constexpr int kVideoTutorial = 2;

// Makes the object the library of every hint.
void AddHintLibrary(GameObject& object);

}  // namespace ember
