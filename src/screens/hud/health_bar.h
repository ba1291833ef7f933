#pragma once

#include <vector>

#include "platform/core/core.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace ember {

// One heart of the row.
class HeartIconController final : public Component {
 public:
  void SetHealthy(bool bonus) { Get<Image>()->sprite = bonus ? Bonus : Healthy; }
  void SetBroken() { Get<Image>()->sprite = Broken; }

  Sprite Healthy;
  Sprite Broken;
  Sprite Bonus;
  bool BonusHeart = false;  // It stands above the mount's own health.
};

// The row of the player's hearts, which only ever grows, and the button that buys more.
class HealthBarController final : public Component {
 public:
  static inline Ref<HealthBarController> Instance;

  void SetHealth(int health);
  void SetMaxHealth(int maxHealth);
  Vec2 GetRelativeHeartPosition(int n) const;

  Template HeartIconPref;
  float Offset = 0;      // From one heart to the next.
  Ref<Rect> StartPoint;  // Where the first one goes.
  Ref<Rect> BuyHeartObj;
  std::vector<Ref<HeartIconController>> HealthGos;

 private:
  void OnCreate() override;
  void Start() override;
  void PlaceBuyButton();
  int Count() const { return static_cast<int>(HealthGos.size()); }
};

}  // namespace ember
