/*
 * Gathers the state of the running game into one JSON object by looking its objects up anew on
 * each call. A missing result or local character is reported as null, while lists are there even
 * when empty. Reading has an effect: errors and faults are taken out of the driver's log, so each
 * appears in one report only.
 */
#include "playtest/report.h"

#include <nlohmann/json.hpp>

#include "game_state/game_data.h"
#include "game_state/grid/grid.h"
#include "game_state/tags.h"
#include "level_play/match_link.h"
#include "level_play/player/character_control.h"
#include "level_play/player/player_health.h"
#include "level_play/player/player_net_control.h"
#include "online/match/victory_death_screen_multiplayer.h"
#include "screens/campaign/victory_death_screen.h"

namespace ember {
namespace {

constexpr std::array kReportedTags{Tags::BOMB,   Tags::FIRE,  Tags::BLOCK_DESTRUCTABLE,
                                   Tags::BONUS,  Tags::ENEMY, Tags::CHARACTER,
                                   Tags::CAPTIVE};

Json ReportResult() {
  // A match is looked at first. Its screen may exist before the match is decided, so its panel
  // must be active as well; the campaign's screen counts as soon as it is found.
  if (const Ref<VictoryDeathScreenMultiplayer> match =
          FindOfType<VictoryDeathScreenMultiplayer>()) {
    if (!match->panel->ActiveSelf()) return nullptr;
    return match->victoryScreen->ActiveSelf() ? "victory" : "defeat";
  }
  const Ref<VictoryDeathScreen> screen = FindOfType<VictoryDeathScreen>();
  if (!screen) return nullptr;
  return screen->victoryScreen->ActiveSelf() ? "victory" : "defeat";
}

Json ReportPlayer() {
  const Ref<GameObject> object = LocalCharacter();
  if (!object) return nullptr;
  const CharacterControl& player = *object->Get<CharacterControl>();
  const NavigationCell cell = ExtUtils::PosToNavigationGrid(player.Position());
  const Ref<PlayerNetControl> net = object->Get<PlayerNetControl>();
  // A character without a PlayerNetControl gets id 0 here, whereas ReportRiders() leaves it out.
  return {{"id", net ? net->ID : 0},
          {"row", cell.x},
          {"col", cell.y},
          {"hearts", player.health->CurrentHealth},
          {"dead", player.IsDead()},
          {"bombs", player.TotalBombs()},
          {"fire", player.TotalBombSize()},
          {"speed", player.CurrentMountSpeed()}};
}

// Every rider on the field, the local one too, as this copy of the game sees them.
Json ReportRiders() {
  Json riders = Json::array();
  for (const Ref<GameObject>& character : FindAllWithTag(Tags::CHARACTER)) {
    const Ref<PlayerNetControl> net = character->Get<PlayerNetControl>();
    const Ref<CharacterControl> control = character->Get<CharacterControl>();
    if (!net || !control) continue;
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    riders.push_back(
        {{"id", net->ID}, {"dead", control->IsDead()}, {"hearts", control->health->CurrentHealth}});
  }
  return riders;
}

Json ReportCells() {
  Json cells = Json::object();
  for (const std::string_view tag : kReportedTags) {
    // Each tag gets its key even if nothing on the field carries it, so a reader need not test for
    // it.
    Json& list = cells[std::string(tag)] = Json::array();
    for (const Ref<GameObject>& object : FindAllWithTag(tag)) {
      const NavigationCell cell = ExtUtils::PosToNavigationGrid(object->Position());
      // What has been picked up is parked far to the north.
      if (cell.x >= 0 && cell.y >= 0) list.push_back({cell.x, cell.y});
    }
  }
  return cells;
}

Json ReportButtons() {
  Json names = Json::array();
  for (const auto& button : Driver::Pressable()) names.push_back(button->Object().Name());
  return names;
}

}  // namespace

Json ReportState(Driver& driver) {
  // Rounds to thousandths: 12.34567 becomes 12346 / 1000 = 12.346.
  constexpr double kTimeSteps = 1000;
  // Braced elements are evaluated in order, so the log is taken last and includes errors that the
  // look-ups before it have logged.
  return {{"scene", ActiveScene()},
          {"time", std::round(Time::Clock().now * kTimeSteps) / kTimeSteps},
          {"paused", GameData::Pause()},
          {"coins", GameData::Coins()},
          {"gems", GameData::Gems()},
          {"result", ReportResult()},
          {"player", ReportPlayer()},
          {"riders", ReportRiders()},
          {"cells", ReportCells()},
          {"buttons", ReportButtons()},
          {"texts", Driver::VisibleTexts()},
          {"errors", driver.TakeLog(Log::Level::Error)},
          {"faults", driver.TakeLog(Log::Level::Fault)}};
}

}  // namespace ember
