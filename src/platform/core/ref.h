#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace ember {

// Tells whether the entity it was taken from still exists. Game thread only.
class Lifetime {
 public:
  Lifetime() = default;
  bool Alive() const { return _slot != nullptr && *_slot == _generation; }

 private:
  friend class Entity;
  std::uint64_t* _slot = nullptr;
  std::uint64_t _generation = 0;
};

// Something that weak handles can point at: an object or a component.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  const Lifetime& Life() const { return _life; }

 private:
  Lifetime _life;
};

[[noreturn]] void ThrowEmptyRef();

// A weak handle: it reads as empty once its target is destroyed, and using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : _target(&target), _life(target.Life()) {}
  Ref(T* target) : _target(target), _life(target ? target->Life() : Lifetime{}) {}

  // For an interface that an entity implements.
  Ref(T* target, const Lifetime& life) : _target(target), _life(life) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : _target(other.Get()), _life(other.Life()) {}

  T* Get() const { return _life.Alive() ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  const Lifetime& Life() const { return _life; }

  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyRef();
    return *target;
  }
  T* operator->() const { return &**this; }

  // The same target as a `U`, or empty if it is none.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), _life};
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* _target = nullptr;
  Lifetime _life;
};

}  // namespace ember
