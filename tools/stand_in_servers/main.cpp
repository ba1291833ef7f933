/*
 * Turns the command line into settings, starts the servers and then sleeps until SIGINT or SIGTERM
 * ends the program. Options write straight into the settings and the impairment, so whatever is
 * not given keeps its default. Run's result becomes the exit code, and an exception on the way
 * becomes a line on stderr.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/core/log.h"
#include "stand_in_servers/stand_in_servers.h"

namespace ember {
namespace {

int Run(int argc, char** argv) {
  StandInSettings settings;
  Impairment impairment;
  std::string configFile;
  CLI::App app("Emberhoof's servers in one small program on loopback, for trying the game online.");
  app.add_option("--write-config", configFile, "Write the file that clients pass to --config");
  app.add_option("--players", settings.players, "Players of a room")->check(CLI::Range(1, 4));
  app.add_option("--match-seconds", settings.matchSeconds, "Seconds until the bombs rain")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--rain-after-end", settings.rainAfterEnd,
                 "Seconds that the bombs go on raining after the winner is told")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--maps", settings.mapsFolder, "The folder of maps to serve");
  app.add_option("--search-delay", settings.findGameDelay, "Seconds before a search is answered")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--loss", impairment.loss, "Share of game datagrams to lose");
  app.add_option("--duplication", impairment.duplication, "Share of game datagrams to double");
  app.add_option("--delay", impairment.delay, "Seconds that each game datagram takes");
  app.add_option("--jitter", impairment.jitter, "Up to this many seconds more");
  // Returns from Run at once on a bad option or a request for help, before any server starts.
  CLI11_PARSE(app, argc, argv);

  // Blocked before any thread starts, so that they all leave these signals to the wait below.
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGINT);
  sigaddset(&ending, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);

  StandInServers servers(settings);
  // Done before the config file is written, so that clients who learn the address from it meet the
  // impaired network from the start.
  servers.Impair(impairment);
  if (!configFile.empty()) servers.WriteConfig(configFile);
  Log::Info("The master server is at {}", servers.ClientSettings().masterUrl);
  int signal = 0;
  // sigwait returns 0 on success, which makes either signal a normal exit; `servers` is destroyed
  // on the way out.
  return sigwait(&ending, &signal);
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  try {
    return ember::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
