#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include "load_test/server_crush_testing.h"
#include "platform/core/engine.h"
#include "platform/net/http.h"
#include "platform/storage/config.h"

namespace ember {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kNoDummyConnected = 3;

std::atomic<bool> interrupted = false;

void Interrupt(int /*signal*/) { interrupted = true; }

struct Options {
  std::filesystem::path configFile;
  int clients = 1;
  float seconds = 3600;
  std::string secondIp;
};

// Runs frames in real time until the harness has run its length or the user asks it to stop.
bool Run(const Options& options) {
  Engine engine({.seed = std::random_device{}()});
  const Config& config = engine.Emplace<Config>(options.configFile);
  engine.Emplace<Http>();
  const LoadTestSettings settings{OnlineSettings::FromConfig(config), options.secondIp};

  auto& harness =
      CreateObject("load test").Add<ServerCrushTesting>(settings, options.clients, options.seconds);
  int second = 0;
  harness.Measured.Subscribe(harness, [&](const ServerCrushTesting::Measurement& measured) {
    fmt::print("{:>5} s  {:>4} clients connected  {:>9} bytes received  {:>9} bytes sent\n",
               ++second, measured.connected, measured.received, measured.sent);
    std::fflush(stdout);
  });

  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  while (!harness.Done() && !interrupted) {
    std::this_thread::sleep_until(last + std::chrono::duration<double>(kFrameSeconds));
    const Clock::time_point now = Clock::now();
    engine.RunFrame(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  if (interrupted) fmt::print("Interrupted after {} s\n", second);
  const bool connected = harness.AnyEverConnected();
  engine.Quit();
  return connected;
}

int Main(int argc, char** argv) {
  Options options;
  CLI::App command(
      "Keeps dummy players busy against the servers and prints the traffic each second.");
  command
      .add_option("--config", options.configFile, "The servers and keys, as the game takes them")
      ->type_name("FILE");
  command.add_option("--clients", options.clients, "Dummies at once")->check(CLI::Range(1, 10000));
  command.add_option("--seconds", options.seconds, "How long to keep replacing them")
      ->check(CLI::PositiveNumber);
  command.add_option("--second-ip", options.secondIp,
                     "The game server's second address in each token; the room's own by default");
  CLI11_PARSE(command, argc, argv);

  std::signal(SIGINT, Interrupt);
  std::signal(SIGTERM, Interrupt);
  if (Run(options)) return EXIT_SUCCESS;
  std::cerr << "No dummy ever connected to a game server\n";
  return kNoDummyConnected;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  try {
    return ember::Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
