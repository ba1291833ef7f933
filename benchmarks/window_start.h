#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace ember {

// The word that makes the program a child that plays in a real window.
inline constexpr std::string_view kWindowChild = "--window-child";
// The child's first words for the ways into a level and a match, and from the mount screen.
inline constexpr std::string_view kEnter = "enter";
inline constexpr std::string_view kEnterFromMountScreen = "mount";
inline constexpr double kKibibytesInMebibyte = 1024;

// Boots the game from `dataFolder` in a 1280x720 window and writes what it measures to standard
// output: "drawn PEAK_KIB" at the first drawn frame of the menu; with `mode` "pacing" then a
// line "visible FPS CPU" and, with the window hidden, "hidden FPS CPU".
// With `mode` "enter WIDTH HEIGHT" or "mount WIDTH HEIGHT" the window is that large and
// `WatchEntries` takes over; with "play FIELD WIDTH HEIGHT", `WatchPlay`.
int RunWindowChild(std::string_view mode, const char* dataFolder);

// Taps its way into a level and a match and back, or from the mount screen into the first level,
// and writes a line "WAY LONGEST_MS WAIT_MS PEAK_KIB" for each.
void WatchEntries(Engine& engine, Vec2i size, bool fromMountScreen);

// Enters "level_30" or "bots_match" from the menu; once the player can move and the enemies are
// out, writes "play FPS CPU" over a few seconds of play.
void WatchPlay(Engine& engine, std::string_view field);

struct ChildRun {
  double drawnAfter = 0;  // Seconds from the spawn.
  double peakMebibytes = 0;
  std::vector<std::string> lines;  // Those after "drawn".
};

// Spawns a program with its standard output on a pipe, and reads it to the end. Throws unless
// it drew and then ended well.
ChildRun Spawn(const std::vector<std::string>& words);
// The game in a window of its own process, on the data of a player who is past the first start.
ChildRun SpawnGame(std::string_view mode);
std::filesystem::path ProgramFolder();
// Of all the process's threads.
double ProcessSeconds();
const std::filesystem::path& PlayerFolder();
// Skips the benchmark where there is none.
bool HasDisplay(benchmark::State& state);

}  // namespace ember
