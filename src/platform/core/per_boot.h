#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace ember {

// The part of `PerBoot` that the engine sees.
class BootStatic {
 public:
  BootStatic(const BootStatic&) = delete;
  BootStatic& operator=(const BootStatic&) = delete;

  static void ResetAll() {
    for (BootStatic* value : All()) value->Reset();
  }

 protected:
  BootStatic() { All().push_back(this); }
  ~BootStatic() = default;

 private:
  static std::vector<BootStatic*>& All() {
    static std::vector<BootStatic*> all;
    return all;
  }

  virtual void Reset() = 0;
};

// A game-wide static that returns to its first value when the engine stops, so that two boots in
// one process share nothing. A static `Ref` needs none: it empties itself.
template <class T>
class PerBoot final : BootStatic {
 public:
  PerBoot() = default;
  explicit PerBoot(T first) requires std::is_scalar_v<T> : _first(first), _value(first) {}

  PerBoot& operator=(T value) {
    Value() = std::move(value);
    return *this;
  }

  operator const T&() const { return Value(); }
  T& operator*() { return Value(); }
  T* operator->() { return &Value(); }

 private:
  // Never empty: it starts in place, and `Reset` emplaces at once.
  // NOLINTBEGIN(bugprone-unchecked-optional-access)
  T& Value() { return *_value; }
  const T& Value() const { return *_value; }
  // NOLINTEND(bugprone-unchecked-optional-access)

  void Reset() override {
    _value.emplace();
    if constexpr (std::is_scalar_v<T>) _value = _first;
  }

  std::conditional_t<std::is_scalar_v<T>, T, bool> _first{};
  std::optional<T> _value{std::in_place};
};

}  // namespace ember
