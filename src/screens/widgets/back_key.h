#pragma once

#include <functional>

#include "platform/core/core.h"

namespace ember {

// Answers the back key while its object is active. One release goes back one step: it reaches only
// the listener that became active last, such as a dialog over a page.
class BackKeyListener final : public Component {
 public:
  explicit BackKeyListener(std::function<void()> goBack) : _goBack(std::move(goBack)) {}

 private:
  void OnEnable() override { _listeners->emplace_back(*this); }
  void OnDisable() override { std::erase(*_listeners, Ref(*this)); }
  void Update() override;

  std::function<void()> _goBack;

  static inline PerBoot<std::vector<Ref<BackKeyListener>>> _listeners;
  static inline PerBoot<std::uint64_t> _answeredFrame;
};

}  // namespace ember
