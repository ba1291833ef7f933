/*
 * Checks the small helpers that play relies on: grid and direction sums, league and level tables,
 * random picks and searches, named routines, timers and pooled sounds. The sums are plain calls
 * with fixed inputs. The HelpersTest cases need a running game, since they let frames pass, change
 * scenes or pause and then look at what ran.
 */
#include "game_state/audio/temp_audio_source.h"
#include "game_state/ext_utils.h"
#include "game_state/routines/ex_coroutines.h"
#include "support/game_test.h"

namespace ember {
namespace {

using namespace ExtUtils;
using HelpersTest = GameTest;

TEST(Grid, HalfwayGoesToTheEvenCellAndRowsGrowDownwards) {
  // Cells are 0.98 wide, so 0.49 is half a cell and goes to 0. Below, 1.47 is 1.5 cells and 2.45
  // is 2.5, and both go to cell 2, at 1.96.
  EXPECT_EQ(SnapToGrid({0.49f, -0.49f, 0.004f}), Vec3{0});
  EXPECT_EQ(SnapToGrid({1.47f, 0, 0}).x, 1.96f);
  EXPECT_EQ(SnapToGrid({2.45f, 0, 0}).x, 1.96f);
  EXPECT_FLOAT_EQ(SnapToGridShifted({1.1f, 0, 0}).x, 1.47f);
  // A cell is row, then column: column 3 gives x = 2.94 and row 5 gives y = -4.9.
  EXPECT_LT(glm::distance(NavigationGridToPos({5, 3}), {2.94f, -4.9f, -0.05f}), 1e-6f);
  EXPECT_EQ(PosToNavigationGrid(FromGridToVector(3, -5)), NavigationCell(5, 3));
}

TEST(Grid, DiagonalsCountAsUpOrDown) {
  // 0 is up, 1 down, 2 right, 3 left and -1 none, which a vector mostly along z gives as well.
  for (const auto& [vector, dir] : {std::pair{Vec3{1, 1, 0}, 0},
                                    {{-1, -1, 0}, 1},
                                    {{9, 1, 0}, 2},
                                    {{-0.1f, 0, 0}, 3},
                                    {{0, 0, 0}, -1},
                                    {{0.3f, 0, 5}, -1}}) {
    EXPECT_EQ(VectorToDir(vector), dir);
    EXPECT_EQ(VectorToDir(DirToVector(dir)), dir);
  }
}

TEST(Progression, LeaguesAndPlayerLevels) {
  // The pairs fit id % 3 + 1, plus 1 from id 9 and 2 from id 21. The remainder keeps its sign, so
  // -1 gives 0.
  for (const auto& [id, league] :
       {std::pair{0, 1}, {8, 3}, {9, 2}, {20, 4}, {21, 3}, {23, 5}, {-1, 0}, {-3, 1}}) {
    EXPECT_EQ(GetLeague(id), league) << id;
  }
  for (const auto& [exp, level] :
       {std::pair{-5, 1}, {0, 1}, {1, 2}, {230, 2}, {231, 3}, {2681, 6}, {2682, 7}}) {
    EXPECT_EQ(ExpToLevel(exp), level) << exp;
  }
}

TEST_F(HelpersTest, PicksAndSearchesBearHavingNothingToFind) {
  EXPECT_EQ(PickRandom(std::vector<int>{}), 0);
  EXPECT_EQ(PickRandom(std::vector{4, 5}, [](int, int high) { return high - 1; }), 5);
  // The upper bound is exclusive: an index equal to the size yields the default value, not a read
  // past the end.
  EXPECT_EQ(PickRandom(std::vector{4, 5}, [](int, int high) { return high; }), 0);

  const GameObject& seeker = CreateObject("seeker");
  EXPECT_FALSE(FindClosest(seeker, Tags::BOMB));
  // The bombs at -2 and 2 are equally near, and the one created first wins.
  for (const float x : {3, -2, 2}) CreateObject("bomb", {x, 0, 0}).SetTag(Tags::BOMB);
  EXPECT_EQ(FindClosest(seeker, Tags::BOMB)->Position().x, -2);
}

TEST_F(HelpersTest, ANameRunsOnceAtATimeAndAcrossScenes) {
  int runs = 0;
  const auto count = [&] { return CallAfter(Seconds{0.2f}, [&] { ++runs; }); };
  EXPECT_TRUE(ExCoroutines::Start("win", count()));
  EXPECT_FALSE(ExCoroutines::Start("win", count()));
  Enter("Empty");
  Wait(0.3f);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(ExCoroutines::IsFinished("win"));

  // A finished name can start again, and unnamed routines may overlap. Stopping "win" leaves two
  // to run, so the count goes from 1 to 3.
  for (const char* name : {"win", "", ""}) EXPECT_TRUE(ExCoroutines::Start(name, count()));
  ExCoroutines::Stop("win");
  Wait(0.3f);
  EXPECT_EQ(runs, 3);
  EXPECT_TRUE(ExCoroutines::IsStopped("win"));
}

TEST_F(HelpersTest, AFailedRoutineFreesItsName) {
  ExCoroutines::Start("win", CallAfter(Seconds{0}, [] { throw std::runtime_error("gone"); }));
  Frames();
  EXPECT_EQ(log.Take(Log::Level::Fault).size(), 1);
  EXPECT_FALSE(ExCoroutines::IsRunning("win"));
}

TEST_F(HelpersTest, OnlyScaledTimersWaitOutAPause) {
  Component& owner = CreateObject("owner").Add<Component>();
  std::string calls;
  const auto scaled = std::make_shared<Timer>();
  scaled->Scaled = true;
  scaled->Tick.Subscribe(owner, [&](Timer&) { calls += 's'; });
  GameData::SetPause(true);
  RunTimer(owner, scaled);
  Once(owner, 0.1f, [&] { calls += 'o'; });
  Repeat(owner, 0.2f, [&] { calls += 'r'; });
  DisableDelayed(owner.Object(), 0.5f, [&] { calls += owner.Object().ActiveSelf() ? '?' : 'd'; });
  Wait(1);
  // The repeat fires at 0.2 and 0.4; at 0.5 the owner is disabled, which ends it. The d shows that
  // the callback runs after the object is switched off.
  EXPECT_EQ(calls, "orrd");
}

TEST_F(HelpersTest, APooledSoundIsReusedAsNew) {
  const Sound clip("effects/click");
  EXPECT_FALSE(TempAudioSource::Create(Sound{}));
  GameData::SetPause(true);
  const Ref<TempAudioSource> click = TempAudioSource::CreateUnpaused(clip);
  const Ref<TempAudioSource> blast = TempAudioSource::Create(clip, 0.5f);
  click->Source().volume = 0.3f;
  Frames();
  EXPECT_TRUE(click->Source().Enabled());
  EXPECT_FALSE(blast->Source().Enabled());

  Enter("Empty");
  Wait(1);
  // Reuse must clear what the last user left: the volume of 0.3 and the exemption from the pause.
  ASSERT_EQ(TempAudioSource::Create(clip, 0.5f), click);
  Frames();
  EXPECT_EQ(click->Source().volume, 1);
  EXPECT_FALSE(click->Source().Enabled());
  EXPECT_EQ(TempAudioSource::CreateUnpaused(clip), blast);
  EXPECT_TRUE(blast->Source().Enabled());
}

}  // namespace
}  // namespace ember
