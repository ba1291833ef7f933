/*
 * Tests the recorder that takes snapshots of the map around a character together with its inputs.
 * Single snapshots are built directly from a small hand-made map to check their windows. The
 * recorder then runs in a level, controlled by its Started and Stop flags, and its JSON files are
 * read back from the data folder. The last test lets PlayRecording do the starting, and ends
 * levels and the game to see the files written.
 */
#include "enemies_ai/bots/dataset_writer.h"

#include <nlohmann/json.hpp>

#include "game_state/startup/scenes.h"
#include "level_play/navigation/navigation.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "support/engine_test.h"
#include "support/level_test.h"

namespace ember {
namespace {

using Window = std::vector<std::vector<int>>;
using Cells = std::vector<NavigationCell>;

class SnapshotWindows : public EngineTest {
 protected:
  // A 6 by 6 map whose "static" layer marks row 0 and column 0, and with a block at (2, 3).
  SnapshotWindows() {
    // This reference and the next are used after further layers are added and after Init(), so
    // both must leave existing layers where they are.
    Environment2D::Layer& walls = env.AddLayer(NavLayers::kStatic);
    Environment2D::Layer& blocks = env.AddLayer(NavLayers::kBlocks);
    env.AddLayer(NavLayers::kBombs);
    env.Init();
    for (int k = 0; k < 6; ++k) {
      walls.Set(NavigationCell{0, k}, 1);
      walls.Set(NavigationCell{k, 0}, 1);
    }
    // The layer holds 5, but a window shows a marked cell as 1.
    blocks.Set(NavigationCell{2, 3}, 5);
  }

  Environment2D env{6, 6};
};

TEST_F(SnapshotWindows, CoverTheCellsAroundTheCharacterAndRepeatTheBorder) {
  const DatasetWriter::DataFrame corner(0.4f, {0, 0}, 0.5f, -1, true, 5, {{1, 2}}, {}, env);
  // The first three rows and columns all show the map's row 0 or column 0: walls.
  const Window walls{
      {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 0, 0}, {1, 1, 1, 0, 0}};
  EXPECT_EQ(corner.MapStatic, walls);
  // This corner of the window is the map's (2, 2), one cell short of the block at (2, 3).
  EXPECT_EQ(corner.MapDestructable[4][4], 0);
  EXPECT_EQ(corner.MapFirelines, Window(5, std::vector<int>(5)));
  ASSERT_EQ(corner.BombPositions.size(), 1);
  EXPECT_EQ(corner.BombPositions[0].x, 1);
  EXPECT_EQ(corner.BombPositions[0].y, 2);

  // An even side reaches one more cell up and left than down and right.
  const DatasetWriter::DataFrame even(0, {3, 4}, 0, 0, false, 4, {}, {}, env);
  // Around (3, 4) a side of 4 covers rows 1 to 4 and columns 2 to 5, so the block at (2, 3) lands
  // at [1][1].
  EXPECT_EQ(even.MapDestructable, (Window{{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
}

TEST_F(SnapshotWindows, AMissingLayerLogsEachCellAndLeavesItsWindowsEmpty) {
  // Only the bomb layer exists here; the walls and the blocks have none.
  Environment2D bare(6, 6);
  Environment2D::Layer& bombs = bare.AddLayer(NavLayers::kBombs);
  bare.Init();
  bombs.Set(NavigationCell{2, 2}, 1);
  LogWatch errors(Log::Level::Error);
  const DatasetWriter::DataFrame frame(0, {2, 2}, 0, 0, false, 3, {}, {}, bare);
  // One error for each of the 3 by 3 cells, although two layers are lacking. The bomb layer is
  // still copied, with its mark in the middle.
  EXPECT_EQ(errors.Take(Log::Level::Error).size(), 9);
  EXPECT_EQ(frame.MapFirelines, (Window{{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}));
  EXPECT_EQ(frame.MapStatic, Window(3, std::vector<int>(3)));
}

TEST_F(SnapshotWindows, WithoutABombButtonNothingIsRecorded) {
  LogWatch errors(Log::Level::Error);
  auto& recorder = CreateObject("player").Add<DatasetWriter>();
  recorder.Started = true;
  Wait(1);
  EXPECT_THAT(recorder.CollectedData, testing::IsEmpty());
  // Several snapshots fall due within the second, yet the error comes once.
  EXPECT_EQ(errors.Take(Log::Level::Error).size(), 1);
}

class Recording : public LevelTest {
 protected:
  void SetUp() override { Play({"#######", "#P...3#", "#.#####", "#######"}); }

  // Adds the recorder on the first call and returns the same one afterwards, so a test may call
  // this repeatedly.
  DatasetWriter& Recorder() {
    if (!LocalCharacter()->Get<DatasetWriter>()) LocalCharacter()->Add<DatasetWriter>();
    return *LocalCharacter()->Get<DatasetWriter>();
  }

  // The recordings in the data folder, read.
  std::vector<Json> Files() const {
    std::vector<Json> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename().string();
      // The data folder can hold other entries, so only names with the recorder's ending are
      // parsed.
      if (name.ends_with("_COLLECTED_DATA.json")) {
        files.push_back(ParseJson(ReadFile(entry.path()).value()));
      }
    }
    return files;
  }
};

TEST_F(Recording, TakesFiveSnapshotsASecondAndWritesThemWhenStopped) {
  DatasetWriter& recorder = Recorder();
  recorder.ViewSize = 3;
  Frames();
  // ViewSize is set before this, so that the first snapshot already has a window of 3.
  recorder.Started = true;
  Wait(0.3f);
  // Two presses between two snapshots count once.
  Hold(Key::Space);
  Wait(0.05f);
  Hold(Key::Space);
  Wait(0.5f);
  recorder.Started = false;
  Wait(1);  // A pause leaves no gap in the times.
  recorder.Started = true;
  Wait(0.3f);
  // The recorder has run for about 1.15 s in all, the pause left out, which at 0.2 s a snapshot
  // gives the five or more expected below.
  recorder.Stop = true;
  Wait(0.3f);
  ASSERT_TRUE(recorder.Written());

  const std::vector<Json> files = Files();
  ASSERT_EQ(files.size(), 1);
  const Json& frames = files[0];
  ASSERT_GE(frames.size(), 5);
  std::vector<std::string> keys;
  for (const auto& [key, value] : frames[0].items()) keys.push_back(key);
  // ElementsAre checks the order too: the keys must come as they were written, not sorted by name.
  EXPECT_THAT(keys, testing::ElementsAre("Time", "MapFirelines", "MapStatic", "MapDestructable",
                                         "BombPositions", "BonusPositions", "CanMove", "H", "V",
                                         "SetupBomb"));
  int presses = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    // Times go up in even steps of 0.2 s from 0, with the pause of a second in the middle not
    // showing.
    EXPECT_NEAR(frames[i]["Time"].get<float>(), 0.2f * static_cast<float>(i), 1e-5f);
    presses += frames[i]["SetupBomb"].get<bool>() ? 1 : 0;
  }
  EXPECT_EQ(presses, 1);
  // The player at (1, 1): the wall above, open ground right and below.
  EXPECT_EQ(frames[0]["MapStatic"], Json::parse("[[1,1,1],[1,0,0],[1,0,1]]"));
  // The press left a bomb under the player, which the last snapshot lists by its cell.
  EXPECT_EQ(frames.back()["BombPositions"], Json::parse(R"([{"x":1,"y":1}])"));
  EXPECT_FALSE(frames.back()["CanMove"].get<bool>());
}

TEST_F(Recording, StoppedBeforeItStartedWritesAnEmptyList) {
  // Started was never set, and still a file has to appear, holding an empty array.
  Recorder().Stop = true;
  Wait(0.3f);
  ASSERT_EQ(Files().size(), 1);
  EXPECT_EQ(Files()[0], Json::array());
}

TEST_F(Recording, AFileThatCannotBeWrittenIsAnErrorAndLeavesNothingBehind) {
  DatasetWriter& recorder = Recorder();
  recorder.Started = true;
  Wait(0.5f);
  // A folder in the way of every name that the next seconds can give.
  for (int second = 0; second < 3; ++second) {
    // The name depends on the second of writing. Since the write comes within 0.3 s, folders for
    // this second and the next two cover every name it can get.
    std::filesystem::create_directory(
        folder.Path() / DatasetWriter::FileName(Time::Today() + std::chrono::seconds(second)));
  }
  // Counted after the folders are made, so any difference at the end would be something the failed
  // write left.
  const auto before = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
  LogWatch errors(Log::Level::Error);
  recorder.Stop = true;
  Wait(0.3f);
  EXPECT_EQ(errors.Count("Could not write the recording"), 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), before);
}

TEST_F(Recording, FromTheCommandLineFollowsThePlayerToTheEndOfEachLevel) {
  // Nothing here adds a DatasetWriter or sets Started: PlayRecording has to do both for the local
  // character.
  CreateObject("recording").Add<PlayRecording>();
  Wait(1);
  const Ref<DatasetWriter> recorder = LocalCharacter()->Get<DatasetWriter>();
  ASSERT_TRUE(recorder);
  EXPECT_TRUE(recorder->Started);
  Enter(Scenes::MENU);
  // Read without a further wait, so the file must be complete by the time the menu has been
  // entered.
  ASSERT_EQ(Files().size(), 1);
  EXPECT_GE(Files()[0].size(), 4);

  // The next level gets one of its own, which the end of the game stops.
  EnterField();
  Wait(1.5f);
  ASSERT_TRUE(LocalCharacter()->Get<DatasetWriter>());
  // Quitting has to write the second recording at once, as no frame is run after it here.
  engine->Quit();
  EXPECT_EQ(Files().size(), 2);
}

}  // namespace
}  // namespace ember
