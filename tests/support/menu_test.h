#pragma once

#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "game_state/startup/scenes.h"
#include "support/journey_test.h"

namespace ember {

// A player in the main menu, with rider 0, mount 0 and the first coins.
class MenuTest : public JourneyTest {
 protected:
  MenuTest() {
    EquipPlayer(0);
    Enter(Scenes::MENU);
  }

  // Leaves the time for a scene to load or a card to slide.
  void Settle() { game->Wait(0.3f); }

  void Enter(std::string_view scene) {
    LoadScene(scene);
    Settle();
  }

  void Tap(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      game->Tap(name);
      Settle();
    }
  }

  void BackKey() {
    game->Press(Key::Escape);
    Settle();
  }

  void RestartHoursLater(int hours) {
    options.later = std::chrono::hours{hours};
    Restart();
    Settle();
  }

  static bool CanTap(std::string_view name) { return bool(Driver::FindPressable(name)); }
  static bool Shows(std::string_view text) {
    return std::ranges::count(Driver::VisibleTexts(), text) > 0;
  }
  static MountCardContent& Mount(int id) { return *ContentDictionary::Instance->FindMount(id); }
  static LevelInfo& Level(int number) {
    return *ContentDictionary::Instance->FindLevelByName(std::to_string(number));
  }

  static void CompleteLevels(int last) {
    for (int number = 1; number <= last; ++number) {
      Level(number).Settings().SetCompleted(true);
      Level(number + 1).Settings().SetAvailable(true);
    }
  }
};

}  // namespace ember
