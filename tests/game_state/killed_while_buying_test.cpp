#include <csignal>
#include <random>
#include <thread>

#include "game_state/saved/scrambled_prefs.h"
#include "screens/shop/gems_shop.h"
#include "support/child_process.h"
#include "support/menu_test.h"

namespace ember {
namespace {

// The game killed at any moment while it changes gems into coins, one frame's purchase after
// another: the save opens, each ledger matches its balance and no purchase is half booked.
using KilledWhileBuying = MenuTest;

constexpr int kGems = 100000;
// Enough taps that the game is always still buying when it is killed.
constexpr int kTaps = 400;

int Rounds() {
  const char* rounds = std::getenv("EMBERHOOF_KILL_ROUNDS");
  return rounds ? std::max(1, std::atoi(rounds)) : 10;
}

void ExpectLedgerAgrees(std::string_view currency) {
  const std::string name(currency);
  EXPECT_EQ(ScrambledPrefs::GetInt(name + "_debit") - ScrambledPrefs::GetInt(name + "_credit"),
            ScrambledPrefs::GetInt(name))
      << name;
}

TEST_F(KilledWhileBuying, TheSaveOpensAndBothLedgersAgree) {
  std::mt19937 random(7);  // NOLINT(cert-msc51-cpp): the same moments on every run
  const int rounds = Rounds();
  int purchases = 0;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    GameData::SetCoins(0);
    GameData::SetGems(kGems);
    game.reset();  // The data folder serves one game at a time.
    {
      ChildProcess buyer({ChildProcess::Built("playtest"), "--data-dir", data.Path().string(),
                          "--seed", std::to_string(round)});
      for (const char* step : {"tap shop", "tap mounts", "tap buy"}) buyer.WriteLine(step);
      for (int tap = 0; tap < kTaps; ++tap) buyer.WriteLine("tap exchange_1");
      const int answers = std::uniform_int_distribution(3, 60)(random);
      for (int answer = 0; answer < answers; ++answer) ASSERT_TRUE(buyer.ReadLine());
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution(0, 4000)(random)));
      buyer.Send(SIGKILL);
      EXPECT_EQ(buyer.Finish(), 128 + SIGKILL);
    }
    Restart();
    EXPECT_EQ(log.Count("starts afresh"), 0);
    ExpectLedgerAgrees("coins");
    ExpectLedgerAgrees("gems");
    const int spent = kGems - GameData::Gems();
    EXPECT_EQ(GameData::Coins(), spent * GemsShopController::kCoinsPerGem);
    purchases += spent;
  }
  EXPECT_THAT(log.Take(Log::Level::Error), testing::IsEmpty());
  EXPECT_GT(purchases, rounds);
  std::printf("%d kills, %d purchases saved\n", rounds, purchases);
}

}  // namespace
}  // namespace ember
