/*
 * Checks the saved state from the scrambled preferences up to GameData: parsing with defaults,
 * ciphers, the currency ledger, change signals and dates. Tests write through GameData or go
 * beneath it with Prefs to plant a bad value, then read back through GameData. Signals append to
 * one shared list, so the order of announcements is checked along with their values. A new game
 * starts with 200 coins, which the expected numbers build on.
 */
#include "platform/storage/preferences.h"
#include "support/game_test.h"

namespace ember {
namespace {

namespace Prefs = ScrambledPrefs;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

class SavedStateTest : public GameTest {
 protected:
  void Watch(ChangeSignal<int>& signal) {
    signal.Subscribe(listener, [this](const auto& change) {
      changes.emplace_back(change.OldValue, change.NewValue);
    });
  }

  // Debit, credit and balance, in that order. The books agree when debit minus credit equals the
  // balance.
  static std::array<int, 3> CoinLedger() {
    return {Prefs::GetInt("coins_debit"), Prefs::GetInt("coins_credit"), Prefs::GetInt("coins")};
  }

  std::vector<std::pair<int, int>> changes;
  Entity listener;
};

TEST_F(SavedStateTest, WhatDoesNotParseReadsAsTheDefault) {
  EXPECT_EQ(Prefs::GetInt("n", -1), -1);
  // Space around the number and a single plus sign are accepted. Inner spaces, two signs and
  // 2147483648, one past INT_MAX, give the default, yet the key still counts as present.
  for (const auto& [text, number] : {std::pair{" 42\n", 42},
                                     {"+7", 7},
                                     {"-2147483648", INT_MIN},
                                     {"", 5},
                                     {"abc", 5},
                                     {"4 2", 5},
                                     {"+-1", 5},
                                     {"2147483648", 5}}) {
    Prefs::SetString("n", text);
    EXPECT_TRUE(Prefs::HasKey("n"));
    EXPECT_EQ(Prefs::GetInt("n", 5), number) << text;
  }
  const std::string password = StoreSecret::FromConfig("store").password;
  // Writes beneath the scrambling, under the encrypted name by which Prefs looks up "n". A value
  // that cannot be decoded makes the key itself absent, unlike text that is merely no number.
  Use<Preferences>().Set(Prefs::Encrypt("n", password), "*not Base64*");
  EXPECT_FALSE(Prefs::HasKey("n"));
  EXPECT_EQ(Prefs::GetString("n", "absent"), "absent");
}

TEST_F(SavedStateTest, EverythingSurvivesARestartAndNothingLiesInPlainText) {
  BecomeKnownPlayer(7);
  GameData::SetPlayerName("Жора Rider");
  GameData::SetCharacter(Catalogue().FindCharacter(3));
  GameData::AddCoins(-50);
  GameData::SetMusicEnabled(false);
  GameData::SetRating(900);
  const std::string guid = GameData::GUID();
  EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  Restart();

  EXPECT_EQ(GameData::PlayerName(), "Жора Rider");
  EXPECT_EQ(GameData::Mount(), Catalogue().FindMount(7));
  EXPECT_TRUE(Prefs::GetBool("7.mount.available"));
  EXPECT_EQ(GameData::Character(), Catalogue().FindCharacter(3));
  EXPECT_EQ(GameData::Coins(), 150);
  EXPECT_FALSE(GameData::MusicEnabled());
  EXPECT_TRUE(GameData::SoundsEnabled());
  EXPECT_EQ(GameData::GUID(), guid);
  // The rating is not kept over a restart, so the 900 set above is gone.
  EXPECT_EQ(GameData::Rating(), 0);
  const std::string bytes = ReadFile(folder.Path() / "save.db").value();
  for (const char* plain : {"Rider", "player_name", "coins"})
    EXPECT_EQ(bytes.find(plain), bytes.npos);
}

TEST_F(SavedStateTest, TheSecondCipherGivesItsInputBackOnFailure) {
  const std::string encrypted = Prefs::Encrypt2("Жора", "password");
  // The salt, then DES-CBC with the first eight bytes of the salt for IV, as OpenSSL computes it.
  EXPECT_EQ(encrypted, "RGV2U2FsdEVtYmVyTOSzLvx/JZZw4XP7PnXYzg==");
  EXPECT_EQ(Prefs::Decrypt2(encrypted, "password"), "Жора");
  // Four Base64 characters hold only three bytes, too few for the eight bytes of salt, so the
  // input comes back unchanged and the failure is logged once.
  EXPECT_EQ(Prefs::Decrypt2("AAAA", "password"), "AAAA");
  EXPECT_EQ(log.Count("Decrypt Exception: "), 1);
}

TEST_F(SavedStateTest, TheLedgerBooksEverySetAndOutlastsHugeTotals) {
  Watch(GameData::CoinsChanged);
  GameData::SetCoins(150);
  GameData::SetCoins(150);
  // Going from 200 to 150 books a credit of 50. The second set moves nothing in the ledger but is
  // still announced, as 150 to 150.
  EXPECT_THAT(CoinLedger(), ElementsAre(200, 50, 150));
  EXPECT_THAT(changes, ElementsAre(Pair(200, 150), Pair(150, 150)));

  // The first jump alone would bring the debit to 200 + 2147483497 = 2147483697, which is 50 past
  // INT_MAX. The books must still agree, and adding a coin at the top must not wrap.
  for (const int coins : {INT_MAX, 0, INT_MAX, INT_MIN, INT_MAX}) GameData::SetCoins(coins);
  GameData::AddCoins(1);
  EXPECT_EQ(GameData::Coins(), INT_MAX);
  EXPECT_EQ(log.Count("CHEATER!"), 0);
}

TEST_F(SavedStateTest, AnEditedBalanceIsReportedUntilTheNextSet) {
  Prefs::SetInt("coins", 999);
  // The ledger wins over the edited balance: 200 - 0, not 999. This read makes the first report
  // and the set below the second; the set also repairs the balance, so the last read is silent.
  EXPECT_EQ(GameData::Coins(), 200);
  GameData::SetCoins(250);
  EXPECT_EQ(GameData::Coins(), 250);
  EXPECT_THAT(CoinLedger(), ElementsAre(250, 0, 250));
  EXPECT_EQ(log.Count("CHEATER!"), 2);
  EXPECT_THAT(ReadFile(folder.Path() / "analytics_hits.jsonl").value(),
              testing::HasSubstr("currencyTypecoins player_guid=" + GameData::GUID()));
}

TEST_F(SavedStateTest, ARestoredBalanceTakesEffectAndIsNoCheat) {
  Prefs::SetInt("coins", 999);
  // Unlike SetCoins, this replaces the balance without comparing it with the ledger first, so the
  // edited 999 is not reported.
  GameData::ForceSetCoins(40);
  GameData::ForceSetGems(7);
  EXPECT_EQ(GameData::Coins(), 40);
  EXPECT_EQ(GameData::Gems(), 7);
  EXPECT_EQ(log.Count("CHEATER!"), 0);
}

TEST_F(SavedStateTest, ChoicesAndSwitchesAreAnnouncedOnlyWhenTheyChange) {
  Watch(GameData::MountChanged);
  // A listener that throws must stop neither the saving of the mount nor the calls that follow.
  GameData::MountChanged.Subscribe(listener, [](const auto&) { throw std::runtime_error("no"); });
  GameData::OnBeltPotionChange.Subscribe(
      listener, [&](int slot, int potion) { changes.emplace_back(slot, potion); });
  GameData::OnMusicEnabled.Subscribe(listener, [&](bool on) { changes.emplace_back(-1, on); });
  for (const int id : {0, 0, 6}) GameData::SetMount(Catalogue().FindMount(id));
  for (const int potion : {3, 3}) GameData::SetBeltSlot2(potion);
  for (const bool on : {true, false, false}) GameData::SetMusicEnabled(on);
  // One entry for each real change: mount 0 to 6, slot 2 to potion 3, and music off, where -1
  // marks the music.
  EXPECT_THAT(changes, ElementsAre(Pair(0, 6), Pair(2, 3), Pair(-1, 0)));
  EXPECT_EQ(GameData::MountID(), 6);
}

TEST_F(SavedStateTest, DatesBeginAtTheirFirstReadAndBearNonsense) {
  const Time::Date start = *engineSettings.date;
  EXPECT_EQ(GameData::LastDateUpdate(), start);
  EXPECT_EQ(GameData::LastDailyRewardDate(), start);
  EXPECT_EQ(Prefs::GetString("lastDateUpdate"), "06/15/2025 00:00:00");
  // The first read stored the date, so later reads must not move with the clock.
  Wait(2);
  EXPECT_EQ(GameData::LastDateUpdate(), start);
  EXPECT_EQ(GameData::LastDailyRewardDate(), start);

  Prefs::SetString("lastDateUpdate", "soon");
  Prefs::SetString("lastDailyRewardDate", "soon");
  // The two dates treat nonsense differently: this one falls back to a time over 50 years before
  // the start, the daily reward to the present, 2 seconds after it.
  EXPECT_LT(GameData::LastDateUpdate(), start - 50 * 365 * 24h);
  EXPECT_EQ(log.Count("Invalid date string: soon"), 1);
  EXPECT_EQ(GameData::LastDailyRewardDate(), start + 2s);
}

}  // namespace
}  // namespace ember
