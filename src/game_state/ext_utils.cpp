/*
 * Switches objects and components on and off, filters and searches lists of object handles, and
 * converts experience into a player level.
 */
#include "game_state/ext_utils.h"

namespace ember::ExtUtils {

void Enable(Ref<GameObject> object) {
  if (object) object->SetActive(true);
}

void Disable(Ref<GameObject> object) {
  if (object) object->SetActive(false);
}

void Enable(Ref<Component> component) {
  if (component) component->SetEnabled(true);
}

void Disable(Ref<Component> component) {
  if (component) component->SetEnabled(false);
}

bool IsCharacter(Ref<GameObject> object) { return object && object->HasTag(Tags::CHARACTER); }

std::vector<Ref<GameObject>> SkipMissing(std::vector<Ref<GameObject>> objects) {
  std::erase_if(objects, [](const auto& object) { return !object || !object->ActiveSelf(); });
  return objects;
}

Ref<GameObject> FindClosest(const GameObject& from, std::string_view tag) {
  const std::vector<Ref<GameObject>> tagged = FindAllWithTag(tag);
  const auto closest = std::ranges::min_element(tagged, {}, [&](const auto& object) {
    return glm::distance(from.Position(), object->Position());
  });
  // With no tagged object the search returns the end, which must not be dereferenced.
  return closest == tagged.end() ? nullptr : *closest;
}

// Takes the price of each next level off the total until nothing is left. Level 2 costs 100 *
// 2^1.2, rounded to 230, so 1 to 230 points give level 2 and 231 give level 3; 0 or less gives 1.
int ExpToLevel(int exp) {
  constexpr float kBaseCost = 100;
  constexpr float kGrowth = 1.2f;
  int level = 1;
  while (exp > 0) exp -= RoundToInt(kBaseCost * std::pow(static_cast<float>(++level), kGrowth));
  return level;
}

}  // namespace ember::ExtUtils
