/*
 * Copies a rider's catalogue entry into the components of its own object, and puts the translated
 * name there.
 */
#include "game_state/catalogue/characters.h"

#include "game_state/catalogue/content_dictionary.h"
#include "platform/storage/localisation.h"

namespace ember {

void CharacterLoader::OnCreate() {
  // The catalogue must already be set up and hold `CharacterID`, as the result is used unchecked.
  const CharacterCardContent& entry = *ContentDictionary::Instance->FindCharacter(CharacterID);
  CharacterInfo& info = *Get<CharacterInfo>();
  info.characterId = entry.info->characterId;
  info.characterName = entry.info->characterName;

  CharacterCardContent& card = *Get<CharacterCardContent>();
  // Points at this object's info, not the catalogue's, so the card shows the name translated here.
  card.info = info;
  card.skin = entry.skin;
  card.smallAvatar = entry.smallAvatar;
}

void CharacterInfoLocalizationControl::UpdateComponentValue() {
  Get<CharacterInfo>()->characterName = Localise(LocalizedCharacterName);
}

}  // namespace ember
