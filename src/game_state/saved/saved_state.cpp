// The half of `GameData` that lives in the store.

#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "game_state/saved/currency_ledger.h"
#include "platform/crypto/guid.h"
#include "platform/storage/localisation.h"
#include "platform/text/date_text.h"
#include "platform/text/unicode.h"

namespace ember::GameData {
namespace {

namespace Prefs = ScrambledPrefs;

// The name doubles as the key of the plain balance: "coins" is stored beside "coins_debit" and
// "coins_credit".
constexpr CurrencyLedger kCoins("coins");
constexpr CurrencyLedger kGems("gems");

Ref<MountCardContent> mountContent;
Ref<CharacterCardContent> characterContent;
// The two switches are answered from these copies, not from the store, so they are meaningful only
// after `Load` or a setter has filled them.
PerBoot<bool> musicEnabled;
PerBoot<bool> soundsEnabled;

// A failing handler must not keep the choice from being saved.
void AnnounceChoice(const ChangeSignal<int>& changed, int oldId, int newId) {
  try {
    // Choosing the same entry again is silent.
    if (oldId != newId) changed.Raise({oldId, newId});
  } catch (const std::exception& error) {
    Log::Debug("A handler of a changed choice failed: {}", error.what());
  }
}

void SetBalance(const CurrencyLedger& ledger, const ChangeSignal<int>& changed, int old,
                int value) {
  // Booked before the signal is raised, so a handler that asks for the balance already gets the
  // new one. The signal goes out even if the amount is unchanged.
  ledger.Book(value);
  changed.Raise({old, value});
}

void AddToBalance(const CurrencyLedger& ledger, const ChangeSignal<int>& changed, int amount) {
  using Limits = std::numeric_limits<int>;
  const int old = ledger.Balance();
  // Added in 64 bits and then clamped: 2,147,483,600 plus 100 ends at 2,147,483,647 instead of
  // wrapping to a negative balance. A negative amount spends.
  const auto sum =
      std::clamp<std::int64_t>(std::int64_t{old} + amount, Limits::min(), Limits::max());
  SetBalance(ledger, changed, old, static_cast<int>(sum));
}

void SetSwitch(bool& cached, std::string_view key, const Signal<bool>& changed, bool value) {
  // The exchange stores the new value and hands back the previous one, so setting a switch to what
  // it already is neither writes nor raises.
  if (std::exchange(cached, value) == value) return;
  Prefs::SetBool(key, value);
  changed.Raise(value);
}

std::string BeltKey(int slot) { return fmt::format("beltSlot{}", slot); }

Time::Date ThisSecond() { return std::chrono::floor<std::chrono::seconds>(Time::Today()); }

}  // namespace

std::string GUID() {
  // The first read creates and saves an id, so later calls return the same one.
  if (Prefs::GetString("guid").empty()) SetGUID(NewGuid());
  return Prefs::GetString("guid");
}

void SetGUID(std::string_view guid) { Prefs::SetString("guid", guid); }

std::string PlayerName() { return FirstLetters(Prefs::GetString("player_name"), kNameLetters); }

void SetPlayerName(std::string_view name) {
  const std::string bounded = FirstLetters(name, kNameLetters);
  // Has to be worked out before the write, because `PlayerName` reads the store. Comparing the cut
  // name means that a change beyond the letter limit raises nothing, while the write below happens
  // regardless.
  const bool changed = bounded != PlayerName();
  Prefs::SetString("player_name", bounded);
  if (changed) PlayerNameChanged.Raise(bounded);
}

Ref<CharacterCardContent> Character() { return characterContent; }
int CharacterID() { return Prefs::GetInt("character_id"); }
std::string CharacterName() { return Prefs::GetString("character_name"); }

void SetCharacter(Ref<CharacterCardContent> character) {
  const CharacterInfo& info = *character->info;
  if (characterContent) {
    // Handlers run before the new id is saved, so `CharacterID` still gives them the old one. With
    // no rider held yet there is no old id, and nothing is raised.
    AnnounceChoice(CharacterChanged, characterContent->info->characterId, info.characterId);
  }
  Prefs::SetInt("character_id", info.characterId);
  Prefs::SetString("character_name", info.characterName);
  // A screen's card may be a copy of the entry, and would be gone with its scene.
  const auto& catalogue = ContentDictionary::Instance;
  const auto entry = catalogue ? catalogue->FindCharacter(info.characterId) : nullptr;
  // Without a catalogue, or when it does not know the id, the card passed in is kept.
  characterContent = entry ? entry : character;
}

Ref<MountCardContent> Mount() { return mountContent; }
// With no mount saved this is -1, whereas `CharacterID` falls back to 0.
int MountID() { return Prefs::GetInt("mount_id", -1); }

void SetMount(Ref<MountCardContent> mount) {
  const MountInfo& info = *mount->info;
  if (mountContent) AnnounceChoice(MountChanged, mountContent->info->mountId, info.mountId);
  Prefs::SetInt("mount_id", info.mountId);
  Prefs::SetString("mount_name", info.mountName);
  mountContent = mount;
}

int Coins() { return kCoins.Balance(); }
int CoinsDebit() { return kCoins.Debit(); }
int CoinsCredit() { return kCoins.Credit(); }
void SetCoins(int coins) { SetBalance(kCoins, CoinsChanged, Coins(), coins); }
void AddCoins(int amount) { AddToBalance(kCoins, CoinsChanged, amount); }
// Takes the old balance without the check, so overwriting a balance that disagrees with its totals
// reports no cheat. Booking also rewrites the plain balance, after which the two agree again.
void ForceSetCoins(int coins) {
  SetBalance(kCoins, CoinsChanged, kCoins.UncheckedBalance(), coins);
}

int Gems() { return kGems.Balance(); }
int GemsDebit() { return kGems.Debit(); }
int GemsCredit() { return kGems.Credit(); }
void SetGems(int gems) { SetBalance(kGems, GemsChanged, Gems(), gems); }
void AddGems(int amount) { AddToBalance(kGems, GemsChanged, amount); }
void ForceSetGems(int gems) { SetBalance(kGems, GemsChanged, kGems.UncheckedBalance(), gems); }

int BeltSlot(int slot) { return Prefs::GetInt(BeltKey(slot)); }

void SetBeltSlot(int slot, int potion) {
  // A slot that was never written reads as 0, so putting 0 into it neither writes nor raises.
  if (BeltSlot(slot) == potion) return;
  Prefs::SetInt(BeltKey(slot), potion);
  OnBeltPotionChange.Raise(slot, potion);
}

int HeartsBought() { return Prefs::GetInt("hearts"); }
void SetHeartsBought(int hearts) { Prefs::SetInt("hearts", hearts); }

ember::InputType InputType() { return static_cast<ember::InputType>(Prefs::GetInt("inputType")); }

void SetInputType(ember::InputType type) {
  Prefs::SetInt("inputType", static_cast<int>(type));
  OnInputTypeChanged.Raise(type);
}

bool MusicEnabled() { return musicEnabled; }
void SetMusicEnabled(bool enabled) { SetSwitch(*musicEnabled, "musicOn", OnMusicEnabled, enabled); }

bool SoundsEnabled() { return soundsEnabled; }
void SetSoundsEnabled(bool enabled) {
  SetSwitch(*soundsEnabled, "soundsOn", OnSoundsEnabled, enabled);
}

// Gives 0 when no language was saved, which `LoadingScreen` takes as the cue to use the device's.
int CurrentLanguage() { return Prefs::GetInt("language"); }

void SetCurrentLanguage(int code) {
  Prefs::SetInt("language", code);
  Use<Localisation>().SetLanguage(code);
}

int PlayerLevel() { return Prefs::GetInt("LVL", 1); }
void SetPlayerLevel(int level) { Prefs::SetInt("LVL", level); }

int PlayerExp() { return Prefs::GetInt("EXP"); }
void SetPlayerExp(int exp) { Prefs::SetInt("EXP", exp); }

int MaxLevel() { return Prefs::GetInt("lvl_max"); }
void SetMaxLevel(int level) { Prefs::SetInt("lvl_max", level); }

std::string LevelResource() { return Prefs::GetString("lvl_resource"); }
void SetLevelResource(std::string_view resource) { Prefs::SetString("lvl_resource", resource); }

std::string CurrentLevelResource() { return Prefs::GetString("selection_lvl"); }
void SetCurrentLevelResource(std::string_view resource) {
  Prefs::SetString("selection_lvl", resource);
}

std::string GooglePlayServicesID() { return Prefs::GetString("GooglePlayServicesID"); }
void SetGooglePlayServicesID(std::string_view id) { Prefs::SetString("GooglePlayServicesID", id); }

std::string AppleGameCenterID() { return Prefs::GetString("AppleGameCenterID"); }
void SetAppleGameCenterID(std::string_view id) { Prefs::SetString("AppleGameCenterID", id); }

Time::Date LastDailyRewardDate() {
  if (const auto date = ParseDate(Prefs::GetString("lastDailyRewardDate"), TimeZone::Local))
    return *date;
  // A missing or unreadable date becomes the current second and is saved, so the next call starts
  // from that same moment instead of a later one.
  const Time::Date now = ThisSecond();
  SetLastDailyRewardDate(now);
  return now;
}

void SetLastDailyRewardDate(Time::Date date) {
  Prefs::SetString("lastDailyRewardDate", FormatDate(date, TimeZone::Local));
}

Time::Date LastDateUpdate() {
  if (!Prefs::HasKey("lastDateUpdate")) SetLastDateUpdate(ThisSecond());
  const std::string text = Prefs::GetString("lastDateUpdate");
  // Unlike the daily reward date, a text that is present but unreadable is not replaced: it stays
  // in the store and the earliest date is returned. Only a missing key is filled with the current
  // time.
  if (const auto date = ParseDate(text, TimeZone::Utc)) return *date;
  Log::Error("Invalid date string: {}", text);
  return kEarliestDate;
}

void SetLastDateUpdate(Time::Date date) {
  Prefs::SetString("lastDateUpdate", FormatDate(date, TimeZone::Utc));
}

bool Init() { return Prefs::GetBool("init"); }
void SetInit(bool init) { Prefs::SetBool("init", init); }

// Needs the catalogue to exist, as it is dereferenced without a test. A saved id that the
// catalogue does not know leaves the choice as it was, so after a fresh start `Mount` stays null
// and `Preload` opens the mount selection.
void Load() {
  const ContentDictionary& catalogue = *ContentDictionary::Instance;
  if (const auto mount = catalogue.FindMount(MountID())) SetMount(mount);
  if (const auto character = catalogue.FindCharacter(CharacterID())) SetCharacter(character);
  // Passing the saved value back through its setter fills the cached copy and, if that changes it,
  // tells the listeners.
  SetMusicEnabled(Prefs::GetBool("musicOn"));
  SetSoundsEnabled(Prefs::GetBool("soundsOn"));
  if (InputType() == InputType::None) SetInputType(InputType::Arrows);
}

// Writes nothing itself. The setters have already handed their values to the store, and this only
// gives subscribers their turn.
void Save() { Saving.Raise(); }

}  // namespace ember::GameData
