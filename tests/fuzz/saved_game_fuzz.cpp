// The game as it boots over a save whose values came from anywhere: every key that the game reads
// may hold any number, date or text, or be missing. The game boots on it, then the menu, the
// level map, the shop and the mount screen read it. Those screens cost most of an input, so
// libFuzzer shows them only for values, as the game reads them, that no input has shown before,
// and for every few inputs whatever they hold; a replay shows them for every input.

#include <unordered_set>

#include "booted_game.h"
#include "fuzz_support.h"
#include "game_state/saved/saved_records.h"
#include "platform/text/date_text.h"

namespace ember::fuzz {
namespace {

constexpr int kStartFrames = 3 * BootedGame::kFps;
constexpr int kSceneFrames = BootedGame::kFps / 2;
// Values that read as ones already shown still reach the screens this often, for any reading
// that the game does and the fingerprint misses.
constexpr int kScreensEvery = 16;
// Set by libFuzzer alone, so that replays keep showing every input.
bool fuzzing = false;
constexpr size_t kLevelsWithKeys = 3;
constexpr std::array kScenes{Scenes::MENU, Scenes::LEVEL_SELECTION, Scenes::SHOP,
                             Scenes::MOUNT_SCREEN};
constexpr auto kExtremes = std::to_array<std::string_view>(
    {"2147483647", "-2147483648", "99999999999", "-1", "1e9", "NaN"});

class Game : public BootedGame {
 public:
  Game() {
    for (const char* key : {"coins",
                            "coins_debit",
                            "coins_credit",
                            "gems",
                            "gems_debit",
                            "gems_credit",
                            "mount_id",
                            "mount_name",
                            "character_id",
                            "character_name",
                            "lvl_max",
                            "LVL",
                            "EXP",
                            "hearts",
                            "language",
                            "inputType",
                            "selection_lvl",
                            "lvl_resource",
                            "lastDailyRewardDate",
                            "lastDateUpdate",
                            "guid",
                            "player_name",
                            "init",
                            "musicOn",
                            "soundsOn",
                            "beltSlot0",
                            "beltSlot1"}) {
      _keys.emplace_back(key);
    }
    const ContentDictionary& catalogue = *ContentDictionary::Instance;
    for (size_t i = 0; i < std::min(kLevelsWithKeys, catalogue.levels.size()); ++i) {
      const std::string name = catalogue.levels[i]->Settings().Name;
      for (const char* field :
           {".finished", ".available", ".reward_given", ".trys", ".resource", ".order"}) {
        _keys.push_back(name + field);
      }
    }
    for (int id = 0; id < 3; ++id) {
      _keys.push_back(fmt::format("{}.mount.available", id));
      _keys.push_back(fmt::format("{}.mount.bought", id));
      _keys.push_back(fmt::format("{}.character.bought", id));
    }
  }

  // Writes the save that the input makes, and boots over it.
  void BootOver(Script& script) {
    ScrambledPrefs::DeleteAll();
    // A player who has started before, unless the input takes that away too.
    ScrambledPrefs::SetBool("init", true);
    while (script.More()) {
      const std::string& key = _keys[script.Byte() % _keys.size()];
      if (const auto value = Value(script)) {
        ScrambledPrefs::SetString(key, *value);
      } else {
        ScrambledPrefs::DeleteKey(key);
      }
    }
    ScrambledPrefs::Save();
    Boot();
  }

  void Visit() {
    Frames(kStartFrames);
    const bool seen = !_shown.insert(std::hash<std::string>{}(Reading())).second;
    if (fuzzing && seen && ++_skipped % kScreensEvery != 0) return;
    for (const std::string_view scene : kScenes) {
      Enter(scene, kSceneFrames);
    }
  }

 private:
  // Nothing for a key that is left out.
  static std::optional<std::string> Value(Script& script) {
    switch (script.Byte() % 6) {
      case 0:
        return std::to_string(static_cast<std::int8_t>(script.Byte()) % 16);
      case 1:
        return std::string(kExtremes[script.Byte() % kExtremes.size()]);
      case 2: {
        const auto two = [&script](int top) { return script.Byte() % top; };
        return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", two(14), two(33),
                           1900 + script.Word() % 400, two(25), two(61), two(61));
      }
      case 3:
        return script.Piece(40);
      case 4:
        return script.Byte() & 1 ? "True" : "1";
      default:
        return std::nullopt;
    }
  }

  // The game's readers of dates write over what they cannot read, so the date as they parse it.
  static std::string Date(std::string_view key, TimeZone zone) {
    if (!ScrambledPrefs::HasKey(key)) return "none";
    const auto date = ParseDate(ScrambledPrefs::GetString(key), zone);
    return date ? std::to_string(date->time_since_epoch().count()) : "unread";
  }

  // Everything that the screens read of the save, through the game's own readers, after the
  // start has done its part. Not the player's id, which the start makes anew when it is missing
  // and which only online play reads.
  static std::string Reading() {
    namespace Data = GameData;
    std::string reading = fmt::format(
        "{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}|{}|{}|{}|{}|{}|",
        ActiveScene(), Data::Coins(), Data::CoinsDebit(), Data::CoinsCredit(), Data::Gems(),
        Data::GemsDebit(), Data::GemsCredit(), Data::Rating(), Data::MountID(), Data::CharacterID(),
        Data::BeltSlot(0), Data::BeltSlot(1), Data::HeartsBought(),
        static_cast<int>(Data::InputType()), Data::MusicEnabled(), Data::SoundsEnabled(),
        Data::CurrentLanguage(), Data::PlayerLevel(), Data::PlayerExp(), Data::MaxLevel(),
        Data::Init(), Date("lastDailyRewardDate", TimeZone::Local),
        Date("lastDateUpdate", TimeZone::Utc), Data::PlayerName(), Data::CharacterName(),
        Data::LevelResource(), Data::CurrentLevelResource());
    const ContentDictionary& catalogue = *ContentDictionary::Instance;
    for (const Ref<LevelInfo>& level : catalogue.levels) {
      const LevelSettings saved = level->Settings();
      reading += fmt::format("{}{}{}{} {} {}|", saved.Completed(), saved.Available(),
                             saved.RewardGiven(), saved.Trys(), saved.Order(), saved.Resource());
    }
    for (const Ref<MountCardContent>& mount : catalogue.mounts) {
      const MountSettings saved = mount->info->Settings();
      reading += fmt::format("{}{}", saved.Available(), saved.Bought());
    }
    for (const Ref<CharacterCardContent>& character : catalogue.characters) {
      reading += fmt::format("{}", character->info->Settings().Bought());
    }
    return reading;
  }

  std::vector<std::string> _keys;
  // Fingerprints of the readings that reached the screens or were taken as seen.
  std::unordered_set<size_t> _shown;
  int _skipped = 0;
};

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ember::fuzz::fuzzing = true;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember::fuzz;
  Quiet();
  static Game game;
  Script script(View(data, size));
  game.BootOver(script);
  game.Visit();
  return 0;
}
