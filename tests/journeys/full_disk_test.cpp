/*
 * Wins a level while no file can grow, and checks that the notice follows the player from scene to
 * scene until saving works again, without any action of theirs.
 */
#include <sys/resource.h>

#include <csignal>

#include "support/campaign_test.h"

namespace ember {
namespace {

constexpr std::string_view kNotice = "Your progress cannot be saved";

// No file of the process may grow while it lives, as on a disk without room.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_usual);
    // Writing past the limit raises SIGXFSZ, which ends a process by default; ignored, it leaves
    // the game an ordinary failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it was, since an unprivileged process that lowered it could not
    // raise it again in the destructor.
    const rlimit none{0, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit _usual{};
};

TEST_F(CampaignTest, AVictoryThatCannotBeSavedSaysSoOnEveryScreenUntilItIs) {
  Play("2");
  EXPECT_FALSE(Shows(std::string(kNotice)));
  int coins = 0;
  {
    const FullDisk full;
    Win();
    coins = GameData::Coins();
    game->Wait(0.1f);
    EXPECT_TRUE(Shows("Victory!"));
    EXPECT_TRUE(Shows(std::string(kNotice)));
    game->Tap("continue");
    AwaitControl(*game, Scenes::LEVEL);
    EXPECT_TRUE(Shows(std::string(kNotice))) << "the next level";
    EXPECT_TRUE(CanTap("bomb") && CanTap("pause"));
    game->Tap("pause");
    game->Tap("menu");
    game->Until(Scenes::MENU);
    game->Wait(1.5f);
    EXPECT_TRUE(Shows(std::string(kNotice))) << "the menu, after some retries";
  }
  game->Wait(1.5f);
  EXPECT_FALSE(Shows(std::string(kNotice)));
  // However many retries failed, the log has one error for them all.
  EXPECT_EQ(log.Take(Log::Level::Error).size(), 1);

  Restart();
  game->Until(Scenes::MENU);
  EXPECT_EQ(GameData::Coins(), coins);
  EXPECT_FALSE(Shows(std::string(kNotice)));
}

}  // namespace
}  // namespace ember
