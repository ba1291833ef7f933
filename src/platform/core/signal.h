#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"

namespace ember {

// An event with any number of handlers, each tied to the life of its owner. Handlers may subscribe,
// leave or destroy the signal while it is raised; those added meanwhile wait for the next time.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // The owner is usually a component; anything else can hold an `Entity` to stand for it.
  void Subscribe(const Entity& owner, std::function<void(Args...)> handler) {
    std::erase_if(_slots, [](const auto& slot) { return !slot->life.Alive(); });
    _slots.push_back(std::make_shared<Slot>(Slot{&owner, owner.Life(), std::move(handler)}));
  }

  void Unsubscribe(const Entity& owner) {
    for (const auto& slot : _slots) {
      if (slot->owner == &owner) slot->life = {};
    }
  }

  bool HasSubscribers() const {
    return std::any_of(_slots.begin(), _slots.end(),
                       [](const auto& slot) { return slot->life.Alive(); });
  }

  void Raise(Args... args) const {
    const auto slots = _slots;
    for (const auto& slot : slots) {
      if (slot->life.Alive()) slot->handler(args...);
    }
  }

 private:
  struct Slot {
    const Entity* owner;
    Lifetime life;
    std::function<void(Args...)> handler;
  };

  std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace ember
