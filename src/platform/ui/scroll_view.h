#pragma once

#include "platform/core/signal.h"
#include "platform/ui/pointers.h"

namespace ember {

// Lets a finger or the wheel move a wider child sideways, within its ends. The child is anchored
// and pivoted at the left, so its x runs from 0 down to minus the width that does not fit.
class ScrollView final : public PointerHandler {
 public:
  // The share of the content that is in view, as a scroll bar's handle would show it.
  float HandleSize() const;

  Signal<bool> Dragging;
  Ref<Rect> content;
  bool inertia = true;
  float velocity = 0;  // Layout units a second.

 private:
  bool TakesDrags() const override { return true; }
  void OnPointerDown(Vec2 position) override;
  void OnPointerDrag(Vec2 position) override;
  void OnPointerUp() override;
  void OnWheel(float steps) override;
  void LateUpdate() override;

  bool _held = false;
  float _fingerX = 0;
  float _lastX = 0;
};

}  // namespace ember
