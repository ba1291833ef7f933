/*
 * Turns what happens in the game into records for two analytics services: a hit of category,
 * action, label and value for one, and a named event with parameters for the other. The public
 * functions build the texts and pass them down to `Hit`, `Dispatch` and `Event`, mostly through
 * the shared helpers above them. `hitService` is the state they share, and it gates both services.
 * The debug log does not depend on it, so a trace line is no proof that anything was sent.
 */
#include "game_state/analytics/firebase_helper.h"

#include "game_state/game_types.h"
#include "game_state/grid/grid.h"
#include "platform/text/strings.h"

namespace ember::FirebaseHelper {
namespace {

using Parameters = AnalyticsCustomEvent::Parameters;

constexpr const char* kGameEvents = "Game Events";

// Held as a plain pointer that nothing here deletes, so the service must stay alive for as long as
// it is set.
PerBoot<HitAnalytics*> hitService;

void Hit(const AnalyticsHit& hit) {
  if (*hitService) (*hitService)->LogHit(hit);
}

void Dispatch() {
  if (*hitService) (*hitService)->Dispatch();
}

void Event(std::string name, Parameters parameters) {
  EventAnalytics* service = TryUse<EventAnalytics>();
  // Both services must be there: without the hit service an event is dropped even if
  // `EventAnalytics` is available.
  if (*hitService && service) service->Send({std::move(name), std::move(parameters)});
}

// The value is 1 unless the caller gives another; `std::nullopt` sends the hit with none, as for
// rewards and coins, whose amount is already in the label.
void DispatchGameHit(std::string action, std::string label, std::optional<std::int64_t> value = 1) {
  Hit({kGameEvents, std::move(action), std::move(label), value});
  Dispatch();
}

// The verb is both the hit's category and the event's name. Choosing level "5" gives the hit
// select / choose_level / 5 and the event "select" with that type and id. Nothing is dispatched
// here.
void ContentEvent(const std::string& verb, const std::string& type, const std::string& id) {
  Hit({verb, type, id});
  Event(verb, {{"type", type}, {"id", id}});
  Log("Send " + verb);
}

void AdsViewed(const std::string& action, const std::string& result) {
  // The action fills the label as well; `result` goes to the event alone. A failed ad is thus
  // "failed" in the hit and "fail" in the event.
  Hit({"Ads", action, action});
  Event("Ads", {{"viewed", result}});
}

void MatchEvent(const std::string& type, std::string_view trace, int mountID, int league,
                std::optional<int> matchType = std::nullopt) {
  std::string label = fmt::format("mountID={} league{}", mountID, league);
  Parameters parameters{{"type", type}, {"mountID", mountID}, {"league", league}};
  if (matchType) {
    // Any number other than `Quick` is reported as "rating". Mount 3 in league 2 with a quick
    // match gets the label "mountID=3 league2 matchTypequick"; without a match type both the
    // label's ending and the parameter are left out.
    const std::string kind = *matchType == static_cast<int>(GameTypes::Quick) ? "quick" : "rating";
    label += " matchType" + kind;
    parameters.emplace_back("matchType", kind);
  }
  DispatchGameHit(type, label);
  Event(kGameEvents, std::move(parameters));
  Log(trace);
}

void TutorialHit(std::string action, float seconds) {
  // Rounded to whole seconds, so 12.4 becomes the label "12" and nearby times share one label.
  DispatchGameHit(std::move(action), std::to_string(RoundToInt(seconds)));
}

}  // namespace

HitAnalytics* GoogleAnalytics() { return *hitService; }
// Passing null stops both services again, since `Event` checks this pointer too.
void SetGoogleAnalytics(HitAnalytics* service) { hitService = service; }

void ViewContent(const std::string& type, const std::string& id) { ContentEvent("view", type, id); }
void SelectContent(const std::string& type, const std::string& id) {
  ContentEvent("select", type, id);
}

void ChooseLevel(const LevelInfo& level) { SelectContent("choose_level", level.levelName); }
void UpgradeMount(const std::string& mountId) { SelectContent("upgrade_mount", mountId); }

void MountChanged(int /*oldValue*/, int newValue) {
  SelectContent("choose_mount", std::to_string(newValue));
}

void CharacterChanged(int /*oldValue*/, int newValue) {
  SelectContent("choose_character", std::to_string(newValue));
}

void PlayerResurrected() {
  // The id is a fixed "0", as a resurrection has no item to name. `ContentEvent` logs its own line
  // first, so one resurrection leaves two in the log.
  SelectContent("resurrection", "0");
  Log("Send resurrection");
}

void AdsViewedSuccess() { AdsViewed("viewed", "success"); }
void AdsViewedFail() { AdsViewed("failed", "fail"); }

void LevelTime(const LevelInfo& level, float seconds) {
  // The hit holds only the time, as label text; the level's name travels in the event.
  Hit({"Game events", "time", fmt::to_string(seconds)});
  Event("level", {{"type", "level_time"}, {"levelName", level.levelName}, {"time", seconds}});
  Log(fmt::format("Send time {}", seconds));
}

void LevelUp(std::int64_t level) {
  // The level goes in as the hit's value, and the label stays empty.
  Hit({"exp", "level_up", std::nullopt, level});
  Dispatch();
  Event("exp", {{"levelUp", level}});
  Log("Send level up");
}

void LevelFinished(const LevelInfo& level) {
  const int tries = level.Settings().Trys();
  // Logged without a dispatch of its own, because `DispatchGameHit` just below dispatches after
  // both hits are in. The first is labelled by level alone, the second also by the tries.
  Hit({kGameEvents, "level finished", level.levelName, 1});
  DispatchGameHit("level finished with tries",
                  fmt::format("Level = {} tries = {}", level.levelName, tries));
  Event(kGameEvents, {{"levelName", level.levelName}, {"tries", tries}});
  Log("Send level finished");
}

void LevelFailed(const LevelInfo& level) {
  const int tries = level.Settings().Trys();
  // The count is saved even when no service is set, and `LevelFinished` later reports it. It stops
  // at the largest `int`, where adding one would overflow.
  if (tries < std::numeric_limits<int>::max()) level.Settings().SetTrys(tries + 1);
  Hit({kGameEvents, "level failed", level.levelName, 1});
  Event(kGameEvents, {{"type", "level failed"}, {"name", level.levelName}});
  Dispatch();
}

void LevelFinishedOnce(const LevelInfo& level) {
  DispatchGameHit("level finished once", level.levelName);
  Log("Send level finished once");
}

void PlayerKilled(const Vec3& position, const std::string& levelID) {
  // The hit names the grid cell, so deaths on one cell of a level share a label; the event keeps
  // the exact coordinates.
  const NavigationCell cell = ExtUtils::PosToNavigationGrid(position);
  DispatchGameHit("level_death", fmt::format("{}, {} levelID = {}", cell.x, cell.y, levelID));
  Event(kGameEvents, {{"type", "death"},
                      {"Pos", fmt::format("{}, {}", position.x, position.y)},
                      {"levelID", levelID}});
  Log("Send killed");
}

void LevelReward(int totalCoins) {
  DispatchGameHit("reward", std::to_string(totalCoins), std::nullopt);
  Event(kGameEvents, {{"type", "reward"}, {"totalCoins", totalCoins}});
  Log(fmt::format("Send reward for level {}", totalCoins));
}

void BuyCoins(int amount, bool success) {
  DispatchGameHit("buyCoins", fmt::format("amount={} success{}", amount, BoolText(success)),
                  std::nullopt);
  Event(kGameEvents, {{"type", "buyCoins"}, {"amount", amount}, {"success", success}});
  Log("Send buy coins");
}

void PlayerWin(int mountID, int league) {
  MatchEvent("multiplayerWin", "Send multiplayerWin", mountID, league);
}

void PlayerLoose(int mountID, int league) {
  MatchEvent("multiplayerLoose", "Send multiplayerLoose", mountID, league);
}

void PlayerStartGameWithBots(int mountID, int league) {
  MatchEvent("startGameWithBots", "Send startGameWithBots", mountID, league);
}

void PlayerFindGame(int mountID, int league, int matchType) {
  MatchEvent("playerFoundMultiplayerGame", "Send FoundMultiplayerGame", mountID, league, matchType);
}

void PlayerFindRatingGame(int mountID, int league, int matchType) {
  MatchEvent("playerFindRatingGame", "Send playerFindRatingGame", mountID, league, matchType);
}

void PlayerStartGameWithFriends(int mountID, int league, int matchType) {
  MatchEvent("playerStartGameWithFriends", "Send startGameWithFriends", mountID, league, matchType);
}

void PlayerTryToCheat(const std::string& guid, const std::string& currencyType) {
  DispatchGameHit("cheat", fmt::format("currencyType{} player_guid={}", currencyType, guid));
  Event(kGameEvents, {{"type", "cheat"}, {"player_guid", guid}, {"currencyType", currencyType}});
  Log("Send cheat");
}

// The potion and heart reports are hits only: they send no event and write no trace line.
void UsePotionOnLevel(int type, const std::string& levelName) {
  DispatchGameHit("PotionUsage", fmt::format("Level = {} type {}", levelName, type));
}

void BuyPotionOnLevel(int type, const std::string& levelName) {
  DispatchGameHit("PotionBuy", fmt::format("Level = {} type {}", levelName, type));
}

void BuyHeartOnLevel(int number, const std::string& levelName) {
  DispatchGameHit("HeartBuy", fmt::format("Level = {} number {}", levelName, number));
}

void OpenTutorialScreen(float seconds) {
  // "XX" is sent as it stands. The action text thus stays the same for every call, and the label
  // carries the seconds.
  TutorialHit("Open tutorial screen in XX seconds after start game", seconds);
}

void OpenVideoTutorialScreen(float seconds) {
  TutorialHit("Close tutorial screen after XX seconds and open video screen", seconds);
}

void ClouseVideoTutorialScreen(float seconds) {
  TutorialHit("Close video tutorial screen after XX srconds", seconds);
}

void Log(std::string_view text) { ember::Log::Debug("Analytics: {}", text); }

}  // namespace ember::FirebaseHelper
