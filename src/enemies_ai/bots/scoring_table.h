#pragma once

#include "enemies_ai/bots/utility_ai.h"

namespace ember {

// What a bot prefers: the curves of `BotControl::Actions` over `BotControl::Inputs`.
UtilityBasedAI BotScoringTable();

}  // namespace ember
