/*
 * Damages a real level file at random and enters the field with the result, 80 times over. Each
 * round copies the parsed original, replaces or removes some of its parts, hands the text to the
 * current level and lets the field run for two seconds. A round passes if the map is ready and no
 * error was logged, or if it is not ready and exactly one error names the source.
 */
#include <nlohmann/json.hpp>

#include "game_state/game_data.h"
#include "level_play/field/level_controller.h"
#include "platform/storage/json.h"
#include "support/level_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using MutatedMaps = LevelTest;

// What a damaged or careless map file may hold in place of a cell, a row or the map.
Json Oddity(RandomGenerator& random) {
  const Json oddities[] = {"",
                           "P",
                           "X",
                           "G",
                           "V",
                           "Z",
                           "4",
                           "zz",
                           7,
                           -1,
                           nullptr,
                           true,
                           Json::array(),
                           Json::object(),
                           Json::array({"2", "P"}),
                           std::string(300, 'P')};
  return oddities[random.Range(0, static_cast<int>(std::size(oddities)))];
}

// A real map with some of its cells, rows or members replaced builds, or logs one error that names
// it; it never faults.
TEST_F(MutatedMaps, BuildOrLogOneErrorButNeverFault) {
  const Json original = ReadJsonAsset("levels/lvl_17.json");
  // A plain level has to be current first, as the rounds below attach their content to it.
  Play({"P"});
  // The fixed seed gives the same 80 maps on each run.
  RandomGenerator random(17);
  for (int round = 0; round < 80; ++round) {
    Json map = original;
    // A reference into the map, so a later replacement of the whole member is seen through it.
    Json& rows = map["map"];
    for (int change = random.Range(1, 8); change > 0; --change) {
      const auto row = static_cast<size_t>(random.Range(0, static_cast<int>(rows.size())));
      // One time in ten each, a row is replaced, a row is removed, or a whole member is replaced.
      // The other seven change a single cell.
      switch (random.Range(0, 10)) {
        case 0:
          rows[row] = Oddity(random);
          break;
        case 1:
          rows.erase(row);
          break;
        case 2:
          map[random.Range(0, 2) ? "map" : "name"] = Oddity(random);
          break;
        default:
          // An earlier change may have left a row without cells to pick from; this change is then
          // skipped.
          if (!rows.is_array() || !rows[row].is_array() || rows[row].empty()) break;
          rows[row][static_cast<size_t>(random.Range(0, static_cast<int>(rows[row].size())))] =
              Oddity(random);
      }
      // Ends the changes for this round, because the next one would need a row to choose.
      if (!map["map"].is_array() || map["map"].empty()) break;
    }
    log.Take(Log::Level::Error);
    auto& source = GameData::CurrentLevel()->Object().Add<LevelContent>();
    source.resourceName = "mutant";
    source.text = map.dump();
    GameData::CurrentLevel()->contentSource = source;
    EnterField();
    // A map that was built must also run for a while without fault.
    Wait(2);
    std::vector<std::string> errors = log.Take(Log::Level::Error);
    // Lines about a captive path are not counted, so they neither fail a map that was built nor
    // pass for the error of one that was not.
    std::erase_if(errors, [](const std::string& line) {
      return line.find("captive path") != std::string::npos;
    });
    if (levelController::IsMapReady()) {
      EXPECT_THAT(errors, testing::IsEmpty()) << map.dump();
    } else {
      EXPECT_THAT(errors, ElementsAre(HasSubstr("mutant"))) << map.dump();
    }
  }
}

}  // namespace
}  // namespace ember
