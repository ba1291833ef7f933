#pragma once

#include <string_view>
#include <vector>

#include "platform/core/core.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"

// Scroll components of early screens, which scenes may still carry; nothing refers to them.
namespace ember {

// The saved index of the chosen panel, or of the mount kind.
inline constexpr std::string_view kCharacterNumKey = "character_num";

// On the content of a horizontal scroll view: lays out panels side by side, swells the one in the
// middle, and snaps to the nearest once the finger lets go, remembering which.
class SnapScrolling final : public Component {
 public:
  static constexpr float kSnapBelowSpeed = 400;  // Layout units a second.
  static constexpr float kSmallest = 0.5f, kLargest = 1;
  static constexpr float kSwell = 0.3f;  // Added to each panel's scale.

  // Bound to the scroll view's drags: true as one begins, false as it ends.
  void Scrolling(bool scroll);

  std::vector<Template> panTemplates;
  int panOffSet = 0;  // Between panels.
  float SnapSpeed = 0;
  float scaleOffset = 0;
  float scaleSpeed = 0;
  Ref<ScrollView> ScrollRect;

  std::vector<Ref<GameObject>> instPans;
  std::vector<Vec2> PansPos;
  std::vector<Vec2> PansScale;
  Vec2 contentVector{0};
  Ref<Rect> contentRect;
  bool isScrolling = false;
  bool flag = false;  // A panel has been chosen by dragging since the start.
  int selectedPanID = 0;
  float distance = 0;
  float nearestPos = 0;

 private:
  void Start() override;
  void FixedUpdate() override;

  void SetInertia(bool on) const;
  // A saved index held to the panels there are.
  int SavedPanel() const;
  float ScaleTarget() const;
};

// On an old map's scroll view: a drag counts as over once the map fits nearly whole.
class maps_scrolling final : public Component {
 public:
  static constexpr float kLeastHandle = 0.62f;

  void Scrolling(bool scroll);

  // The scroll view stands for its scroll bar too: its handle size is the share in view.
  Ref<ScrollView> ScrollRect;
  bool isScrolling = false;

 private:
  void FixedUpdate() override;
};

}  // namespace ember
