#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "screens/mounts/mount_widgets.h"

namespace ember {

// Shows one level of one mount. A card may lack whatever its screen has no use for.
class MountCard final : public Component {
 public:
  Ref<MountCardContent> Content() const { return _content; }
  void SetContent(Ref<MountCardContent> content);
  void UpdateView();
  void ShowBought();

  void OnPlayClickCall();
  void OnPlayWithFriendsCall();
  void OnUpgradeClickCall();
  void OnEquipClickCall() { OnEquipClick.Raise(*this); }
  void OnBuyClickCall() { OnBuyClick.Raise(*this); }
  void OnSelectClickCall() { OnSelectClick.Raise(*this); }

  void HidePlayButton() { playButton->Object().SetActive(false); }
  void HidePlayWithFriendsButton() { playWithFriendsButton->Object().SetActive(false); }
  void HideSelectButton() { selectButton->Object().SetActive(false); }

  Signal<MountCard&> OnPlayClick;
  Signal<MountCard&> OnPlayWithFriendsClick;
  Signal<MountCard&> OnUpgradeClick;
  Signal<MountCard&> OnEquipClick;
  Signal<MountCard&> OnBuyClick;
  Signal<MountCard&> OnSelectClick;
  // Whether the player could pay for an upgrade that was asked for.
  Signal<bool> UpgradeTried;

  Ref<Text> nameLabel;
  Ref<Text> powerIndicator;
  Ref<Text> bombsIndicator;
  Ref<Text> speedIndicator;
  Ref<Text> upgradeCostLabel;
  Ref<Text> buyCostLabel;
  Ref<HealthCardUI> HealthCardUIComp;

  Ref<Image> avatarImage;
  Ref<Image> ribbon;
  Ref<Image> borders;
  Ref<Image> upgradeAvatar;  // The next level's silhouette, as is `mystery2`.
  Ref<Image> mystery2;
  Ref<Image> mystery3;

  Ref<Button> playButton;
  Ref<Button> playWithFriendsButton;
  Ref<Button> selectButton;
  Ref<Button> upgradeButton;
  Ref<Button> buyButton;

  Ref<GameObject> upgradeElem;
  Ref<GameObject> NoUpgrade;  // Takes its place at the top level.
  Ref<GameObject> boughtElem;
  Ref<GameObject> coinImg;
  Ref<GameObject> gemImg;
  Template UgradeEff;  // Plays over the picture at an upgrade.

 private:
  void Start() override { UpdateView(); }
  void OnEnable() override;
  void ShowStats(const MountInfo& info);
  void ShowNextLevels(const MountCardContent& next);
  void ShowPrice();
  Routine RedrawAfterUpgrade();

  Ref<MountCardContent> _content;
  bool _isUpgrading = false;
};

}  // namespace ember
