/*
 * Lets a new player highlight one rider at a time and, on finishing, saves the typed name and
 * hands over the rider without payment. A card reports its selection to the controller, which
 * takes the highlight from the card chosen before. Finishing leads to the menu if a mount is
 * already set, otherwise to the first mount selection.
 */
#include "screens/shop/first_character_selection.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/startup/loading_screen.h"
#include "screens/audio/context_music.h"

namespace ember {

void CharacterSelectionCard::OnSelect() {
  SetChosenIconVisible(true);
  _controller->SetSelectedCharacter(*this);
  Object().SetLocalScale(_chooseScale);
}

void CharacterSelectionCard::OnSelectionLost() {
  SetChosenIconVisible(false);
  Object().SetLocalScale(1);
}

void CharacterSelectionCard::SetChosenIconVisible(bool visible) {
  if (_chosenIcon) _chosenIcon->SetActive(visible);
}

void CharacterSelectionCard::Start() {
  _controller = FindOfType<CharacterSelectionController>();
  // `OnSelect` uses `_controller`, so the lookup above has to come first.
  if (GameData::CharacterName() == _content->info->characterName) OnSelect();
}

void CharacterSelectionController::SetSelectedCharacter(Ref<CharacterSelectionCard> card) {
  // A second tap on the chosen card must end here, or `OnSelectionLost` would hide the icon that
  // `OnSelect` has just shown.
  if (card == _selectedCharacter) return;
  FirebaseHelper::ViewContent("character_viewed",
                              std::to_string(card->Content()->info->characterId));
  if (_selectedCharacter) _selectedCharacter->OnSelectionLost();
  _selectedCharacter = card;
  _smallAvatar->sprite = card->SmallAvatar();
}

void CharacterSelectionController::Finish() {
  if (!_selectedCharacter) return;
  const Ref<CharacterCardContent> rider = _selectedCharacter->Content();
  GameData::SetPlayerName(_name->Value());
  GameData::SetCharacter(rider);
  rider->info->Settings().SetBought(true);
  if (GameData::Mount()) return LoadingScreen::LoadScene(Scenes::MENU, false);
  LoadingScreen::LoadScene(Scenes::FIRST_MOUNT_SELECTION, true);
}

void CharacterSelectionController::Start() {
  _name->SetValue(GameData::PlayerName());
  GameData::SetAudioContext(MusicContexts::kMenu);
}

}  // namespace ember
