#include "playtest/autoplay/autoplay.h"
#include "screens/mounts/first_mount_selection.h"
#include "support/journey_test.h"

namespace ember {
namespace {

constexpr std::uint64_t kSeeds = 5;
constexpr int kWinsNeeded = 4;
constexpr float kLongestLevel = 600;

std::string Describe(std::uint64_t seed, const AutoplayTally& tally) {
  const char* outcome = !tally.won ? "lost" : tally.revives > 0 ? "won with a revive" : "won";
  std::string line = fmt::format("\n  seed {}: {} in {:.0f} s", seed, outcome, tally.seconds);
  if (!tally.hurtAt.empty()) line += "; hurt at";
  for (const NavigationCell cell : tally.hurtAt) line += fmt::format(" {},{}", cell.x, cell.y);
  return line;
}

// Each of the first levels brings one new danger: one who sees a quarter of a second late, keys
// as sloppily as a hand does and cannot tell where enemies are bound must meet it and still win,
// on whichever mount a newcomer chose at the first start: the quick one with two hearts too.
class FirstLevels : public testing::TestWithParam<std::tuple<int, int>> {
 protected:
  LogWatch log;
};

TEST_P(FirstLevels, AreWonByAPersonOnMostSeedsWithoutARevive) {
  const auto [mountId, number] = GetParam();
  const std::string level = std::to_string(number);
  int wins = 0;
  std::string runs;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const TemporaryFolder data;
    Driver game({.dataFolder = data.Path(), .seed = seed});
    EnterLevel(game, level, mountId);
    const AutoplayTally tally = Autoplay(game, kLongestLevel, AutoplaySkill::Person);
    if (tally.won && tally.revives == 0) ++wins;
    runs += Describe(seed, tally);
  }
  EXPECT_GE(wins, kWinsNeeded) << "level " << level << " on mount " << mountId << runs;
  EXPECT_THAT(log.Take(Log::Level::Error), testing::IsEmpty());
}

std::string Name(const testing::TestParamInfo<FirstLevels::ParamType>& info) {
  return fmt::format("Mount{}Level{}", std::get<0>(info.param), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    OneToFive, FirstLevels,
    testing::Combine(testing::ValuesIn(FirstMountSelectionController::kStarterMounts),
                     testing::Range(1, 6)),
    Name);

}  // namespace
}  // namespace ember
