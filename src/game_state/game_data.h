#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game_state/catalogue/characters.h"
#include "game_state/catalogue/levels.h"
#include "game_state/catalogue/mounts.h"
#include "game_state/game_types.h"
#include "platform/core/core.h"

namespace ember {

// What a change event of `GameData` carries.
template <class T>
struct ValueChangedEventArgs {
  T OldValue;
  T NewValue;
};

template <class T>
using ChangeSignal = Signal<const ValueChangedEventArgs<T>&>;

// The central state of the game. Its events are raised inside the setters.
namespace GameData {

// --- Saved: read from the store at every get and written at every set.

// The player's permanent id, made at the first read.
std::string GUID();
void SetGUID(std::string_view guid);

// A name has at most as many letters as the name box takes; a longer one, from the master server
// or an old save, is cut there.
inline constexpr size_t kNameLetters = 14;
std::string PlayerName();
void SetPlayerName(std::string_view name);
// Raised on a change, with the new name.
inline Signal<const std::string&> PlayerNameChanged;

// The current rider and mount: entries of the catalogue, never set to nothing.
Ref<CharacterCardContent> Character();
void SetCharacter(Ref<CharacterCardContent> character);
int CharacterID();
std::string CharacterName();
inline ChangeSignal<int> CharacterChanged;

Ref<MountCardContent> Mount();  // Empty until the player has chosen one.
void SetMount(Ref<MountCardContent> mount);
int MountID();  // -1 for none.
inline ChangeSignal<int> MountChanged;

// Nothing bounds a balance: callers check that the player can pay. Raised at every set.
int Coins();
void SetCoins(int coins);
void AddCoins(int amount);
inline ChangeSignal<int> CoinsChanged;

int Gems();
void SetGems(int gems);
void AddGems(int amount);
inline ChangeSignal<int> GemsChanged;

// For a restored profile: the balance takes effect whatever state the ledger was in.
void ForceSetCoins(int coins);
void ForceSetGems(int gems);

// The totals ever gained and ever spent.
int CoinsDebit();
int CoinsCredit();
int GemsDebit();
int GemsCredit();

// The potion in slot 1, 2 or 3 of the belt; 0 for none.
inline constexpr int kBeltSlots = 3;
int BeltSlot(int slot);
void SetBeltSlot(int slot, int potion);
inline Signal<int /*slot*/, int /*potion*/> OnBeltPotionChange;
inline int BeltSlot1() { return BeltSlot(1); }
inline int BeltSlot2() { return BeltSlot(2); }
inline int BeltSlot3() { return BeltSlot(3); }
inline void SetBeltSlot1(int potion) { SetBeltSlot(1, potion); }
inline void SetBeltSlot2(int potion) { SetBeltSlot(2, potion); }
inline void SetBeltSlot3(int potion) { SetBeltSlot(3, potion); }

// Hearts held on top of the mount's own.
int HeartsBought();
void SetHeartsBought(int hearts);

ember::InputType InputType();
void SetInputType(ember::InputType type);
inline Signal<ember::InputType> OnInputTypeChanged;

bool MusicEnabled();
void SetMusicEnabled(bool enabled);
inline Signal<bool> OnMusicEnabled;

bool SoundsEnabled();
void SetSoundsEnabled(bool enabled);
inline Signal<bool> OnSoundsEnabled;

// A code of `kLanguages`; 0 if never chosen. Setting it switches the interface.
int CurrentLanguage();
void SetCurrentLanguage(int code);

int PlayerLevel();
void SetPlayerLevel(int level);
int PlayerExp();
void SetPlayerExp(int exp);
int MaxLevel();
void SetMaxLevel(int level);

std::string LevelResource();
void SetLevelResource(std::string_view resource);
std::string CurrentLevelResource();
void SetCurrentLevelResource(std::string_view resource);
std::string GooglePlayServicesID();
void SetGooglePlayServicesID(std::string_view id);
std::string AppleGameCenterID();
void SetAppleGameCenterID(std::string_view id);

// Both are kept to the second, and become the present when first read.
Time::Date LastDailyRewardDate();
void SetLastDailyRewardDate(Time::Date date);
Time::Date LastDateUpdate();  // When the profile last changed or was synced.
void SetLastDateUpdate(Time::Date date);

// Whether the first run's defaults have been written.
bool Init();
void SetInit(bool init);

// At start-up: takes the mount, the rider and the switches from the store.
void Load();
// At quit: raises `Saving`, on which the profile is uploaded. The store needs no saving.
void Save();
inline Signal<> Saving;

// --- Never saved: what screens and levels hand to each other. An empty text stands for none.

// Setting it reports for how long the level before was the current one.
Ref<LevelInfo> CurrentLevel();
void SetCurrentLevel(Ref<LevelInfo> level);
Ref<LevelInfo> PreviousLevel();
void SetPreviousLevel(Ref<LevelInfo> level);
std::string CurrentLevelBubblesResource();
void SetCurrentLevelBubblesResource(std::string_view resource);

// 1 to 3 by the current level's style, 4 in any match, otherwise -1.
inline constexpr int kMatchTier = 4;
int CurrentLevelTier();

const std::optional<MultiplayerLevelInfo>& CurrentMultiplayerLevel();
// The match's map, which the match flow chooses before any field is built; throws if there is none.
const MultiplayerLevelInfo& MatchLevel();
void SetCurrentMultiplayerLevel(std::optional<MultiplayerLevelInfo> level);

// Whether the player is in the match flow, online or against bots.
bool Multiplayer();
void SetMultiplayer(bool multiplayer);
GameTypes GameType();
void SetGameType(GameTypes type);
bool RoomWithFriendsCreated();
void SetRoomWithFriendsCreated(bool created);

// As last heard from the master server. Raised at every set.
int Rating();
void SetRating(int rating);
inline ChangeSignal<int> RatingChanged;

// Where the mount screen goes on to, and back to.
std::string NextScene();
void SetNextScene(std::string_view scene);
std::string PrevScene();
void SetPrevScene(std::string_view scene);

// Deaths since the level was entered, which price a continue.
int TrialCount();
void SetTrialCount(int count);
void ResetTrialsCount();
int GetContinueCostOfLevel(Ref<LevelInfo> currentLevel);
// Deaths since the level was chosen, restarts included.
int GlobalTrials();
void SetGlobalTrials(int count);

// Stops game time.
bool Pause();
void SetPause(bool pause);
inline Signal<bool> OnGamePaused;

// Which music fits now. Raised on a change, before the new value is stored.
std::string AudioContext();
void SetAudioContext(std::string_view context);
inline ChangeSignal<std::string> AudioContextChanged;

}  // namespace GameData
}  // namespace ember
