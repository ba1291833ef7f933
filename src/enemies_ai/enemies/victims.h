#pragma once

#include "platform/core/core.h"

namespace ember {

// Whom enemies go for: `player`, if there is one, and then every captive.
std::vector<Ref<GameObject>> VictimCandidates(Ref<GameObject> player);

// The player, unless a captive is strictly nearer to `hunter`. Empty when there is nobody.
Ref<GameObject> EnemyTargetRule(const Component& hunter, Ref<GameObject> player);

// The distance in the plane; infinite for a victim that is gone.
float DistanceToVictim(const Component& hunter, Ref<GameObject> victim);

// One hit that comes from no player. A victim that is gone is spared.
void StrikeVictim(Ref<GameObject> victim, int damage = 1);

}  // namespace ember
