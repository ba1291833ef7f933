#include <csignal>

#include "platform/graphics/picture.h"
#include "platform/storage/files.h"
#include "support/child_process.h"
#include "support/journey_test.h"
#include "support/virtual_display.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using Errors = ChildProcess::Errors;

// The game as `cmake --install` lays it out in a fresh prefix, away from the build's assets.
class InstalledGame : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix = new TemporaryFolder;
    const fs::path build = fs::path(ChildProcess::Built("emberhoof")).parent_path();
    ChildProcess install(
        {EMBER_CMAKE, "--install", build.string(), "--prefix", prefix->Path().string()});
    while (install.ReadLine()) {
    }
    ASSERT_EQ(install.Finish(), 0);
  }
  static void TearDownTestSuite() {
    delete prefix;
    prefix = nullptr;
  }

  static fs::path Installed(std::string_view path) { return prefix->Path() / path; }

  static inline TemporaryFolder* prefix = nullptr;
};

TEST_F(InstalledGame, BootsFromAnyFolderOnTheAssetsItInstalled) {
  const VirtualDisplay screen({1280, 720});
  const std::string& display = screen.Name();
  TemporaryFolder data;
  // Run from the root folder, so that nothing relative to the working folder can be found.
  ChildProcess program(
      {"env", "-C", "/", "-u", "WAYLAND_DISPLAY", "DISPLAY=" + display, "SDL_AUDIODRIVER=dummy",
       "ASAN_OPTIONS=detect_leaks=0", Installed("bin/emberhoof").string(), "--data-dir",
       data.Path().string(), "--verbose"},
      Errors::MixedIn);
  // The first scene draws art, texts and the font, all read from the installed folder.
  EXPECT_TRUE(program.AwaitLine("Entered scene 'character_selection_enter'"));
  program.Send(SIGTERM);
  EXPECT_EQ(program.Finish(), 0);
}

TEST_F(InstalledGame, WithoutItsFontRefusesToStartAndNamesIt) {
  TemporaryFolder broken;
  fs::copy(prefix->Path(), broken.Path(), fs::copy_options::recursive);
  const fs::path font = broken.Path() / "share/emberhoof/fonts/main.ttf";
  ASSERT_TRUE(fs::remove(font));
  TemporaryFolder data;
  ChildProcess program(
      {"env", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
       (broken.Path() / "bin/emberhoof").string(), "--data-dir", data.Path().string(), "--verbose"},
      Errors::MixedIn);
  std::vector<std::string> lines;
  bool played = false;
  while (const auto line = program.ReadLine()) {
    lines.push_back(*line);
    // A game without a word to show.
    played = line->find("Entered scene") != std::string::npos;
    if (played) break;
  }
  if (played) program.Send(SIGTERM);
  EXPECT_FALSE(played) << "it went on without its font";
  EXPECT_EQ(program.Finish(), 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_THAT(lines.back(), testing::HasSubstr(font.string()));
}

TEST_F(InstalledGame, GivesTheDesktopAMenuEntryIconsAndTheFontsLicence) {
  const std::string entry = ReadFile(Installed("share/applications/emberhoof.desktop")).value();
  for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nExec=emberhoof\n",
                           "\nIcon=emberhoof\n", "\nCategories=Game;ArcadeGame;\n"}) {
    EXPECT_THAT(entry, testing::HasSubstr(line));
  }
  // The desktop's own checker finds what a menu would silently skip.
  ChildProcess validate(
      {"desktop-file-validate", Installed("share/applications/emberhoof.desktop").string()},
      Errors::MixedIn);
  EXPECT_EQ(validate.Finish(), 0);

  const fs::path icons = Installed("share/icons/hicolor");
  EXPECT_TRUE(fs::is_regular_file(icons / "scalable/apps/emberhoof.svg"));
  for (const int side : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const fs::path icon = icons / fmt::format("{0}x{0}/apps/emberhoof.png", side);
    const std::optional<Picture> picture =
        Picture::Decode(ReadFile(icon).value_or(""), Vec2i(side));
    ASSERT_TRUE(picture) << icon;
    EXPECT_EQ(picture->size, Vec2i(side)) << icon;
  }

  const fs::path fonts = Installed("share/emberhoof/fonts");
  EXPECT_TRUE(fs::is_regular_file(fonts / "main.ttf"));
  EXPECT_THAT(ReadFile(fonts / "OFL.txt").value_or(""),
              testing::HasSubstr("SIL OPEN FONT LICENSE Version 1.1"));
  // The menu entry and its icons are the desktop's, not the game's.
  EXPECT_FALSE(fs::exists(Installed("share/emberhoof/desktop")));
}

}  // namespace
}  // namespace ember
