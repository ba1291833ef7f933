#include "platform/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace ember {
namespace {

// A slot's number goes up when its entity dies, which empties every handle taken before.
struct Slots {
  std::deque<std::uint64_t> generations;
  std::vector<std::uint64_t*> free;
};

// Never destroyed, because handles in statics may be read during exit.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

Entity::Entity() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) slots.free.push_back(&slots.generations.emplace_back());
  _life._slot = slots.free.back();
  _life._generation = *_life._slot;
  slots.free.pop_back();
}

Entity::~Entity() {
  ++*_life._slot;
  AllSlots().free.push_back(_life._slot);
}

void ThrowEmptyRef() { throw std::logic_error("an empty reference was used"); }

}  // namespace ember
