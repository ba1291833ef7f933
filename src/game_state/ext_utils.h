#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "game_state/catalogue/mounts.h"
#include "game_state/grid/grid.h"
#include "game_state/routines/timer.h"
#include "game_state/tags.h"

// Small helpers that every layer shares. Those about a higher layer's types are declared there.
namespace ember::ExtUtils {

// These do nothing with an empty handle.
void Enable(Ref<GameObject> object);
void Disable(Ref<GameObject> object);
void Enable(Ref<Component> component);
void Disable(Ref<Component> component);

bool IsCharacter(Ref<GameObject> object);

// Those that still exist and are themselves active, whatever their parents are.
std::vector<Ref<GameObject>> SkipMissing(std::vector<Ref<GameObject>> objects);

// The nearest object with the tag, which may be `from` itself; of equally near ones the first.
Ref<GameObject> FindClosest(const GameObject& from, std::string_view tag);

inline std::uint64_t ULongRandom(RandomGenerator& generator) { return generator.Next(); }

// Draws from `low` up to, but not including, `high`.
using IntegerDraw = std::function<int(int low, int high)>;

// One of the elements, or a default value if there is none. Uses the game's own draws unless given
// another.
template <class Collection, class T = typename Collection::value_type>
T PickRandom(const Collection& collection, const IntegerDraw& nextRnd = {}) {
  const int count = static_cast<int>(std::size(collection));
  if (count == 0) return T{};
  const int index = nextRnd ? nextRnd(0, count) : Random::Range(0, count);
  if (index >= 0 && index < count) return *std::next(std::begin(collection), index);
  Log::Error("PickRandom drew element {} of {}", index, count);
  return T{};
}

// The player level that an experience total has reached.
int ExpToLevel(int exp);

}  // namespace ember::ExtUtils
