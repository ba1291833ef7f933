#pragma once

#include "platform/core/core.h"

// The panels that open over the main menu.
namespace ember {

// Hidden until the menu shows it.
GameObject& AddOptions(GameObject& screen);
// These two show themselves when their time has come.
void AddDailyReward(GameObject& screen);
void AddReviewPrompt(GameObject& screen);
void AddLevelUpPopup(GameObject& screen);

}  // namespace ember
