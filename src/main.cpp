/*
 * Starts the game from the command line. `Describe` binds the options to one `Options` object,
 * parsing fills it, and `Play` boots the engine and runs the window until it returns. Usage errors
 * end with their own exit code, while any standard exception from the boot or the game reaches
 * `main`, which reports it.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "content/game.h"
#include "platform/app/failure_box.h"
#include "platform/app/window.h"
#include "platform/core/log.h"
#include "platform/graphics/font.h"
#include "platform/storage/data_folder.h"

namespace ember {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;
// Apart from `EXIT_FAILURE`, so that a script can tell a mistyped option from a failed game.
constexpr int kUsageError = 2;

struct Options {
  // Drawn afresh for each run unless `--seed` replaces it.
  EngineSettings engine{.seed = std::random_device{}()};
  GameSettings game{.deviceLanguage = DeviceLanguage(), .soundDevice = true, .opensLinks = true};
  // Must stay below `game`: members are initialised in the order of their declaration, and this
  // one reads `game.displaySize`.
  std::array<int, 2> size{game.displaySize.x, game.displaySize.y};
  bool verbose = false;
  bool fullscreen = false;
};

// The options are bound by reference, so `options` must outlive the parsing. What isn't given
// keeps its default.
void Describe(CLI::App& command, Options& options) {
  command.add_option("--data-dir", options.game.dataFolder, "Where progress is kept")
      ->type_name("DIR");
  command.add_option("--config", options.game.configFile, "Settings to lay over the built-in ones")
      ->type_name("FILE");
  command.add_option("--seed", options.engine.seed, "Makes the game's draws repeatable");
  // Reads two numbers parted by an x, such as 1280x720, and checks each against the range.
  command.add_option("--size", options.size, "The window's size")
      ->delimiter('x')
      ->check(CLI::Range(kSmallestSide, kLargestSide).description(""))
      ->type_name("WIDTHxHEIGHT");
  command.add_flag("--fullscreen", options.fullscreen,
                   "Fill the screen from the start (F11 or Alt+Enter switches at any time)");
  command.add_flag("--verbose", options.verbose, "Log the game's traces too");
  command.add_flag("--record", options.game.recordsPlay,
                   "Record the play of each level into the data folder, for teaching bots");
}

void Play(Options options) {
  if (options.verbose) Log::SetLevel(Log::Level::Debug);
  // Set before the boot, which is given the final settings.
  if (options.game.dataFolder.empty()) options.game.dataFolder = DataFolder::Default();
  options.game.displaySize = {options.size[0], options.size[1]};
  // A limit on file sizes should fail a write, as a full disk does, and not end the game.
  std::signal(SIGXFSZ, SIG_IGN);

  // The window opens only once the boot has found nothing wrong, and outlives what it showed.
  std::optional<Window> window;
  // Without its typeface the game would show no word, and say so only in its log.
  Font::Load();
  // Declared after `window`, and so destroyed before it, on a normal return as well as on an
  // exception.
  Engine engine(options.engine);
  BootGame(engine, options.game);
  window.emplace("Emberhoof", options.game.displaySize, options.fullscreen).Run(engine);
}

int Main(int argc, char** argv) {
  CLI::App command("Emberhoof: ride, lay bombs, find the way out.");
  Options options;
  Describe(command, options);
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too. `Success` derives from `ParseError`, so it
    // must be caught first, or help would end as a usage error.
    return command.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << error.what() << '\n';
    return kUsageError;
  }
  Play(options);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  try {
    return ember::Main(argc, argv);
  } catch (const std::exception& error) {
    // Written before the box is shown, so the terminal has the message whatever becomes of the
    // box. The window and the engine are already gone by now, as the exception has left `Play`.
    std::cerr << error.what() << '\n';
    ember::ShowFailureBox("Emberhoof cannot go on", error.what());
    return EXIT_FAILURE;
  }
}
