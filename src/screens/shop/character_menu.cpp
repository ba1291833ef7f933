/*
 * Fills a carousel with rider cards each time the page is enabled and destroys them when it is
 * disabled, so the order follows the saved bought flags. `isChooseMenu` sets which riders are
 * listed, where going back leads, and whether a card's action chooses or buys. A card only raises
 * its signal; the controller then acts on whichever card is current, not on the sender.
 */
#include "screens/shop/character_menu.h"

#include "game_state/audio/temp_audio_source.h"
#include "game_state/catalogue/content_dictionary.h"
#include "game_state/ext_utils.h"
#include "game_state/game_data.h"
#include "game_state/startup/loading_screen.h"
#include "screens/shop/shop_controller.h"
#include "screens/widgets/back_key.h"

namespace ember {
namespace {

bool IsForSale(Ref<CharacterCardContent> rider) { return !rider->info->Settings().Bought(); }

}  // namespace

void CharacterCard::UpdateView() {
  if (!content) return;
  if (characterImage) characterImage->sprite = content->bigAvatar;
  if (CharacterName) CharacterName->SetValue(content->info->characterName);
  // A coin price of zero means a price in gems: 0 coins and 30 gems shows 30 beside the gem icon.
  const bool inGems = content->PriceCoins == 0;
  Price->SetNumber(inGems ? content->PriceGems : content->PriceCoins);
  CoinIcon->SetActive(!inGems);
  GemIcon->SetActive(inGems);
  if (IsForSale(content)) return;
  ExtUtils::Disable(cost);
  if (ActiveScene() == Scenes::SHOP) ExtUtils::Enable(BoughtElem);
}

void CharacterMenuController::GoBack() {
  if (isChooseMenu) return LoadingScreen::LoadScene(Scenes::MENU, true);
  ShopController::Instance->OpenCatalogue();
}

void CharacterMenuController::OnCreate() {
  Object().Add<BackKeyListener>([this] { GoBack(); });
}

void CharacterMenuController::OnEnable() {
  std::vector<Ref<CharacterCardContent>> riders = ContentDictionary::Instance->characters;
  if (isChooseMenu) std::erase_if(riders, IsForSale);
  // Unbought riders come first and both groups keep the catalogue's order: with only B bought, A B
  // C becomes A C B.
  std::ranges::stable_partition(riders, IsForSale);
  for (const Ref<CharacterCardContent>& rider : riders) {
    // Read before the rider's card is added, so the count of cards so far is that card's index.
    if (isChooseMenu && rider == GameData::Character()) current = static_cast<int>(cards.size());
    AddRider(rider);
  }
  ReorderCards();
}

void CharacterMenuController::Update() {
  SwipeController::Update();
  Drive(*this);
}

void CharacterMenuController::AddRider(Ref<CharacterCardContent> rider) {
  auto& card = AddCard<CharacterCard>(characterCard);
  card.content = rider;
  card.OnActionClicked.Subscribe(*this, [this] { isChooseMenu ? Choose() : Buy(); });
  card.actionButton->Object().SetActive(isChooseMenu);
  card.UpdateView();
}

void CharacterMenuController::Choose() {
  GameData::SetCharacter(CurrentCard<CharacterCard>()->content);
  LoadingScreen::LoadScene(Scenes::MENU, false);
}

void CharacterMenuController::Buy() {
  CharacterCard& card = *CurrentCard<CharacterCard>();
  const Ref<CharacterCardContent> rider = card.content;
  // A rider already bought skips the payment and the sound, and is only made the current one.
  if (IsForSale(rider)) {
    if (!TryPay(rider->PriceCoins, rider->PriceGems)) {
      return ShopController::GoToCurrency(GemsShopController::Page::Coins);
    }
    rider->info->Settings().SetBought(true);
    TempAudioSource::Create(purchaseSound);
  }
  GameData::SetCharacter(rider);
  card.UpdateView();
}

}  // namespace ember
