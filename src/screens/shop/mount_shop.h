#pragma once

#include "platform/audio/sound.h"
#include "screens/mounts/mount_card.h"
#include "screens/widgets/swipe_detector.h"

namespace ember {

// The shop's page of mounts; those still to be had come first.
class MountShopController final : public Component, public CarouselControls {
 public:
  // False, and nothing changes, if the player cannot pay.
  static bool BuyMount(const MountCardContent& mount);
  void GoBack();

  Template mountCard;
  Ref<SwipeController> swipe;
  Sound purchaseSound;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override { Drive(*swipe); }
  void OnDisable() override;
  void Buy(MountCard& card);
};

}  // namespace ember
