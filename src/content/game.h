#pragma once

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/storage/localisation.h"

namespace ember {

// All that differs between the player's game and a scripted one.
struct GameSettings {
  std::filesystem::path dataFolder;
  std::filesystem::path configFile;  // Laid over the built-in configuration; may be empty.
  Vec2i displaySize{1280, 720};
  int deviceLanguage = kEnglish;
  bool soundDevice = false;
  bool opensLinks = false;   // Otherwise a link only raises `UrlOpener::Opened`.
  bool recordsPlay = false;  // Each level's play goes to a file in the data folder, for bots.
};

// Gives an engine its systems and scenes and asks for the first scene. Throws, with one line for
// the player, if the configuration is bad or the data folder cannot be used.
void BootGame(Engine& engine, const GameSettings& settings);

}  // namespace ember
