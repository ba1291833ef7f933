#pragma once

#include "game_state/catalogue/characters.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"

namespace ember {

class CharacterSelectionController;

// One of the riders that a new player may choose.
class CharacterSelectionCard final : public Component {
 public:
  CharacterSelectionCard(Ref<CharacterCardContent> content, Ref<GameObject> chosenIcon)
      : _content(content), _chosenIcon(chosenIcon) {}

  void OnSelect();
  void OnSelectionLost();

  Ref<CharacterCardContent> Content() const { return _content; }
  Sprite SmallAvatar() const { return _content->smallAvatar; }
  bool ChosenIconVisible() const { return _chosenIcon && _chosenIcon->ActiveInHierarchy(); }
  void SetChosenIconVisible(bool visible);

 private:
  void Start() override;

  Ref<CharacterCardContent> _content;
  Ref<GameObject> _chosenIcon;
  Ref<CharacterSelectionController> _controller;
  float _chooseScale = 1.1f;
};

// Lets a new player type a name and choose a rider as a gift.
class CharacterSelectionController final : public Component {
 public:
  CharacterSelectionController(Ref<Image> smallAvatar, Ref<InputField> name)
      : _smallAvatar(smallAvatar), _name(name) {}

  Ref<CharacterSelectionCard> SelectedCharacter() const { return _selectedCharacter; }
  void SetSelectedCharacter(Ref<CharacterSelectionCard> card);
  // Does nothing until a rider is chosen.
  void Finish();

 private:
  void Start() override;

  Ref<CharacterSelectionCard> _selectedCharacter;
  Ref<Image> _smallAvatar;
  Ref<InputField> _name;
};

}  // namespace ember
