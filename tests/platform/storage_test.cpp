/*
 * Checks that saves, the data folder, the configuration and the analytics files survive what a
 * real machine does to them. The fixture gives each test its own folder and reads results back
 * through fresh objects, so they come from the file and not from memory. Locks, permissions and
 * limits on size stand in the way of a write and are then lifted. Child processes are killed in
 * the middle of their work, and the parent looks at what they left.
 */
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/services/file_analytics.h"
#include "platform/storage/config.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"
#include "support/without_roots_reach.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class StorageTest : public EngineTest {
 protected:
  // The temporary Preferences is destroyed at the end of the statement, and that writes the value
  // without a call to EndFrame.
  void SaveOnce(const std::string& value) const { Preferences(file).Set("key", value); }
  std::optional<std::string> Saved() const { return Preferences(file).Get("key"); }

  // Writes while `obstacle` stands, and again once it is gone.
  void ExpectOneMessageAndARetry(const std::function<void(bool)>& obstacle) {
    SaveOnce("old");
    const auto bytes = ReadFile(file);
    obstacle(true);
    Preferences preferences(file);
    // The obstacle stops writing, not reading: the old value must still load.
    EXPECT_EQ(preferences.Get("key"), "old");
    preferences.Set("key", "new");
    // Three frames fail, more than a second apart, yet the log below may hold one error in all.
    for (int second = 0; second < 3; ++second) {
      preferences.EndFrame();
      EXPECT_TRUE(preferences.Failing());
      Wait(1.1f);
    }
    obstacle(false);
    EXPECT_EQ(log.Take(Log::Level::Error).size(), 1);
    // The same bytes as before show that no failed attempt left a partial write.
    EXPECT_EQ(ReadFile(file), bytes);
    // The same object still holds the new value, so the next frame's end writes it without another
    // Set.
    preferences.EndFrame();
    EXPECT_FALSE(preferences.Failing());
    EXPECT_EQ(Saved(), "new");
  }

  TemporaryFolder folder;
  // The space and the question mark are there on purpose: in an SQLite URI a bare question mark
  // would end the path.
  fs::path file = folder.Path() / "a save?.db";
};

TEST_F(StorageTest, AFramesWritesAndDeletionsReachTheFileAtItsEnd) {
  Preferences preferences(file);
  // The apostrophe would break a statement that had the value pasted into its text.
  preferences.Set("key", "it's");
  preferences.Set("empty", "");
  EXPECT_EQ(Saved(), std::nullopt);
  preferences.EndFrame();
  EXPECT_EQ(Saved(), "it's");
  EXPECT_EQ(Preferences(file).Get("empty"), "");

  // Deletion and write fall in the same frame, so their order has to be kept: "key" goes, and the
  // later "empty" stays.
  preferences.DeleteAll();
  preferences.Set("empty", "no more");
  preferences.EndFrame();
  EXPECT_EQ(Saved(), std::nullopt);
  EXPECT_EQ(Preferences(file).Get("empty"), "no more");
}

TEST_F(StorageTest, DamagedSavesAreMovedAsideAndNeverOverwritten) {
  SaveOnce("old");
  // Cut here, the file still begins like a real database, so its damage shows only further in.
  const std::string truncated = ReadFile(file)->substr(0, 5000);
  for (const std::string& damaged : {std::string("not a database"), truncated}) {
    ASSERT_TRUE(WriteFileAtomically(file, damaged));
    SaveOnce("fresh");
    EXPECT_EQ(Saved(), "fresh");
  }
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), "not a database");
  // The second damaged file gets a number of its own and leaves the first as it was.
  EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), truncated);
  EXPECT_EQ(log.Count("starts afresh"), 2);
}

// An older copy or an outside tool may write the save in rollback mode. Killed within a write
// that spilled onto the file, it leaves that half-written file beside a hot journal.
void DieWithinARollbackWrite(const fs::path& file) {
  const pid_t writer = fork();
  if (writer == 0) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // With a cache of two pages, the many changed pages spill onto the file before any commit,
    // while the journal holds their old contents. There is no COMMIT, so the next reader has to
    // roll all of it back.
    const char* write =
        "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; BEGIN; "
        "UPDATE preferences SET value = '0' WHERE key = 'key'; "
        "DELETE FROM preferences WHERE key LIKE 'filler%';";
    // SIGKILL lets neither SQLite nor the program clean up. If the statements failed, the child
    // exits normally instead, which the parent tells apart by WIFSIGNALED; _exit keeps it from
    // running on into the parent's tests.
    if (sqlite3_exec(database, write, nullptr, nullptr, nullptr) == SQLITE_OK) raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  waitpid(writer, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed before its kill";
  ASSERT_GT(fs::file_size(file.string() + "-journal"), 0);
}

TEST_F(StorageTest, AWriteCutShortInRollbackModeIsRolledBackNotSetAside) {
  {
    // Enough pages that the file without its journal is plainly damaged.
    constexpr int kFillers = 200;
    // The block ends before the fork, so the values are on disk and this connection is closed when
    // the other writer starts.
    Preferences preferences(file);
    for (int i = 0; i < kFillers; ++i)
      preferences.Set(fmt::format("filler{}", i), std::string(300, 'x'));
    preferences.Set("key", "17975");
  }
  DieWithinARollbackWrite(file);
  // Neither the half-written '0' nor a fresh, empty save will do: the value from before the cut
  // must be back.
  EXPECT_EQ(Saved(), "17975");
  EXPECT_TRUE(Preferences(file).HasKey("filler199"));
  EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
  EXPECT_EQ(log.Count("starts afresh"), 0);
  SaveOnce("17976");
  EXPECT_EQ(Saved(), "17976");
}

TEST_F(StorageTest, ADamagedSaveTakesItsJournalAlongAside) {
  // A journal kept in persist mode begins with a zero once its write is done: it is not hot, and
  // SQLite would drop it beside the next save.
  const std::string journal = std::string(512, '\0') + "old pages";
  ASSERT_TRUE(WriteFileAtomically(file, "not a database"));
  ASSERT_TRUE(WriteFileAtomically(file.string() + "-journal", journal));
  SaveOnce("fresh");
  EXPECT_EQ(Saved(), "fresh");
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), "not a database");
  // SQLite finds a journal by the name of its database, so the two have to be renamed alike to
  // remain a pair.
  EXPECT_EQ(ReadFile(file.string() + ".damaged-journal"), journal);
}

TEST_F(StorageTest, ALockedSaveIsWrittenOnceItIsFree) {
  sqlite3* other = nullptr;
  ExpectOneMessageAndARetry([&](bool locked) {
    // ASSERT_EQ needs a function that returns void, hence the cast. Closing the connection gives
    // up its open transaction and with it the lock.
    if (!locked) return void(sqlite3_close(other));
    sqlite3_open(file.c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  });
}

TEST_F(StorageTest, AReadOnlySaveIsWrittenOnceItMayBe) {
  if (geteuid() == 0) GTEST_SKIP() << "nothing is read-only to root";
  ExpectOneMessageAndARetry([&](bool readOnly) {
    fs::permissions(file, fs::perms::owner_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add);
  });
}

TEST_F(StorageTest, ASaveOnAFullDiskIsWrittenOnceThereIsRoom) {
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // A write past the limit raises this signal, which would end the test program; ignored, it lets
  // the write fail with an error, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  ExpectOneMessageAndARetry([&](bool full) {
    // Only the soft limit drops to 0. The hard one stays, since without it the process could not
    // raise the limit again.
    const rlimit limit{full ? 0 : usual.rlim_cur, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
}

TEST_F(StorageTest, KillingTheGameNeverSplitsOrLosesAFinishedFrame) {
  for (int round = 0; round < 8; ++round) {
    const int before = std::stoi(Saved().value_or("0"));
    int committed[2];
    ASSERT_EQ(pipe(committed), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    // The child never leaves this loop; it writes frame after frame until it is killed.
    if (game == 0) {
      Preferences preferences(file);
      for (int frame = before + 1;; ++frame) {
        for (const char* key : {"key", "twin"}) preferences.Set(key, std::to_string(frame));
        preferences.EndFrame();
        // Closing the child's end of the pipe tells the parent that one frame is finished.
        if (frame == before + 1) close(committed[1]);
      }
    }
    // The parent's own copy has to go first: read returns 0 only once no writing end is open, and
    // would otherwise wait for ever.
    close(committed[1]);
    char nothing;
    EXPECT_EQ(read(committed[0], &nothing, 1), 0);
    close(committed[0]);
    // From 0 to 4.9 ms over the eight rounds, so the kill falls at different points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    EXPECT_GT(std::stoi(Saved().value_or("0")), before);
    // Both keys are set to the same number in each frame, so a difference would mean that a frame
    // was split.
    EXPECT_EQ(Preferences(file).Get("twin"), Saved());
  }
}

TEST_F(StorageTest, ADataFolderServesOneGameAtATime) {
  const fs::path path = folder.Path() / "new/data";
  {
    const DataFolder first(path);
    EXPECT_THAT([&] { DataFolder second(path); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(DataFolder{path});
  // /dev/null is no folder, so nothing can be made beneath it.
  EXPECT_THROW(DataFolder{"/dev/null/data"}, std::runtime_error);
}

TEST_F(StorageTest, AConfigurationFileChangesOnlyWhatItNames) {
  ASSERT_TRUE(WriteFileAtomically(file, R"({"store": {"salt": "mine"}})"));
  EXPECT_EQ(Config(file).String("store.salt"), "mine");
  EXPECT_EQ(Config(file).String("store.password"), Config().String("store.password"));
}

TEST_F(StorageTest, ABadConfigurationGivesOneLineWithoutItsSecrets) {
  const auto expectLine = [&](const char* complaint) {
    EXPECT_THAT(
        [&] { Config config(file); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file.string()), HasSubstr(complaint),
                                                Not(HasSubstr("\n")), Not(HasSubstr("hunter2")))));
  };
  // The second text breaks off inside the password, on its second line. In the third, JSON turns
  // \n into a real line break within the name, which may not reach the one-line message.
  for (const auto& [text, complaint] :
       {std::pair{"[]", "JSON object"},
        {"{\n\"store\": {\"password\": \"hunter2", "line 2"},
        {R"({"store": {"pass\nword": "hunter2"}})", "not a setting"},
        {R"({"store": "hunter2"})", "\"store\" must be a JSON object"},
        {R"({"store": {"salt": 5}})", "store.salt"}}) {
    ASSERT_TRUE(WriteFileAtomically(file, text));
    expectLine(complaint);
  }
}

TEST_F(StorageTest, AConfigurationThatCannotBeReadSaysWhy) {
  const fs::path unreadable = folder.Path() / "unreadable.json";
  ASSERT_TRUE(WriteFileAtomically(unreadable, "{}"));
  fs::permissions(unreadable, fs::perms::none);
  const fs::path large = folder.Path() / "large.json";
  ASSERT_TRUE(
      WriteFileAtomically(large, fmt::format("{{\"a\": \"{}\"}}", std::string(2 << 20, 'a'))));
  // Root may open a file that has no permissions at all, so "Permission denied" depends on this
  // being in force for the cases below.
  const WithoutRootsReach asAPlayer;
  for (const auto& [path, complaint] : {
           std::pair{folder.Path() / "missing.json", "does not exist"},
           {folder.Path(), "is a folder"},
           {unreadable, "cannot be read (Permission denied)"},
           // Far larger than any settings, and read without end unless bounded.
           {fs::path("/dev/zero"), "is larger than 1024 KiB"},
           {large, "is larger than 1024 KiB"},
       }) {
    EXPECT_THAT([&] { Config config(path); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr(path.string() + " " + complaint), Not(HasSubstr("\n")))))
        << path;
  }
}

TEST_F(StorageTest, AnalyticsAreJsonLinesInFilesThatStayCapped) {
  FileHitAnalytics hits(file);
  hits.LogHit({"exp", "level_up", std::nullopt, 3});
  // A hit waits for Dispatch, while an event is written by Send itself; both are added to the same
  // file.
  EXPECT_FALSE(fs::exists(file));
  hits.Dispatch();
  FileEventAnalytics events(file);
  events.Send({"level", {{"time", 0.98f}}});
  // The hit's missing label is left out, and 0.98f is written as a float; widened to a double it
  // would show as 0.9800000190734863.
  EXPECT_EQ(ReadFile(file),
            "{\"category\":\"exp\",\"action\":\"level_up\",\"value\":3}\n"
            "{\"event\":\"level\",\"parameters\":{\"time\":0.98}}\n");

  // Five bytes below the cap leave no room for another line, so the full file is moved to ".old"
  // and the event begins a new one.
  fs::resize_file(file, AnalyticsFile::kSizeCap - 5);
  events.Send({"one more"});
  EXPECT_LT(fs::file_size(file), 100);
  EXPECT_TRUE(fs::exists(file.string() + ".old"));
}

}  // namespace
}  // namespace ember
