#pragma once

#include "game_state/catalogue/characters.h"
#include "platform/audio/sound.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/widgets/swipe_detector.h"

namespace ember {

// Shows one rider and its price.
class CharacterCard final : public Component {
 public:
  void Action() { OnActionClicked.Raise(); }
  void UpdateView();

  Signal<> OnActionClicked;
  Ref<CharacterCardContent> content;

  Ref<Image> characterImage;
  Ref<Text> CharacterName;
  Ref<GameObject> cost;  // The price tag, with the next three.
  Ref<Text> Price;
  Ref<GameObject> CoinIcon;
  Ref<GameObject> GemIcon;
  Ref<Button> actionButton;
  Ref<GameObject> BoughtElem;

 private:
  void Start() override { UpdateView(); }
};

// A carousel of riders: the player's own to choose from, or all of them to buy.
class CharacterMenuController final : public SwipeController, public CarouselControls {
 public:
  void GoBack();

  Template characterCard;
  bool isChooseMenu = false;
  Sound purchaseSound;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { DestroyCards(); }
  void AddRider(Ref<CharacterCardContent> rider);
  void Choose();
  void Buy();
};

}  // namespace ember
