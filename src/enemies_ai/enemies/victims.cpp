/*
 * Gathers the possible victims of enemies, picks the nearest, measures the distance to one and
 * deals it a hit. The functions keep no state, and each accepts an empty reference for the player
 * or victim.
 */
#include "enemies_ai/enemies/victims.h"

#include <limits>

#include "game_state/tags.h"
#include "level_play/damage/damageable.h"

namespace ember {

std::vector<Ref<GameObject>> VictimCandidates(Ref<GameObject> player) {
  std::vector<Ref<GameObject>> candidates = FindAllWithTag(Tags::CAPTIVE);
  // Put in front, since callers that take the first match, or the first of equals, then prefer the
  // player.
  if (player) candidates.insert(candidates.begin(), player);
  return candidates;
}

Ref<GameObject> EnemyTargetRule(const Component& hunter, Ref<GameObject> player) {
  const std::vector<Ref<GameObject>> candidates = VictimCandidates(player);
  const auto nearest = std::ranges::min_element(candidates, {}, [&](const auto& candidate) {
    return glm::distance(hunter.Position(), candidate->Position());
  });
  return nearest == candidates.end() ? nullptr : *nearest;
}

float DistanceToVictim(const Component& hunter, Ref<GameObject> victim) {
  // Infinity lets callers compare with a range without testing for null first.
  return victim ? Distance2D(hunter.Position(), victim->Position())
                : std::numeric_limits<float>::infinity();
}

void StrikeVictim(Ref<GameObject> victim, int damage) {
  if (!victim) return;
  if (const auto health = victim->Get<Damageable>())
    health->Damage(damage, DamageSourceId::kNoPlayer);
}

}  // namespace ember
