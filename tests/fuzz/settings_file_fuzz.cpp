// The player's own configuration file, laid over the built-in one: it is taken, or refused with
// one line that names the file and the mistake but never a value, since values are keys. The
// online and store settings made from it are refused the same way.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "game_state/saved/scrambled_prefs.h"
#include "online/online_settings.h"
#include "platform/core/engine.h"
#include "platform/storage/config.h"

namespace ember::fuzz {
namespace {

namespace fs = std::filesystem;

// Shorter texts may well stand in a message by chance, as part of a name.
constexpr size_t kShortestSecret = 8;

const fs::path& File() {
  static const fs::path file = [] {
    const fs::path folder = fs::temp_directory_path() / fmt::format("settings_fuzz.{}", getpid());
    fs::create_directories(folder);
    return folder / "settings.json";
  }();
  return file;
}

// The texts of the file's values that name no setting.
std::vector<std::string> SecretsIn(ByteView text) {
  std::vector<std::string> secrets;
  std::vector<std::string> names;
  const auto collect = [&](const auto& self, const Json& json) -> void {
    if (json.is_string() && json.get<std::string>().size() >= kShortestSecret) {
      secrets.push_back(json.get<std::string>());
    }
    if (json.is_object()) {
      for (const auto& [name, value] : json.items()) names.push_back(name), self(self, value);
    }
    if (json.is_array()) {
      for (const Json& value : json) self(self, value);
    }
  };
  try {
    collect(collect, ParseJson(text));
  } catch (const std::exception&) {
    return {};
  }
  std::erase_if(secrets, [&](const std::string& secret) {
    return std::ranges::any_of(names, [&](const std::string& name) {
      return name.find(secret) != name.npos || secret.find(name) != secret.npos;
    });
  });
  return secrets;
}

void CheckRefusal(const std::exception& error, const std::vector<std::string>& secrets) {
  std::string line = error.what();
  FUZZ_CHECK(line.starts_with("The configuration file") && line.find('\n') == line.npos);
  // The file's own name may hold anything.
  if (const size_t name = line.find(File().string()); name != line.npos) {
    line.erase(name, File().string().size());
  }
  for (const std::string& secret : secrets) FUZZ_CHECK(line.find(secret) == line.npos);
}

void Check(ByteView text) {
  std::ofstream(File(), std::ios::binary).write(text.data(), std::ssize(text));
  const std::vector<std::string> secrets = SecretsIn(text);
  Engine engine;
  try {
    const Config& config = engine.Emplace<Config>(File());
    (void)OnlineSettings::FromConfig(config);
    for (const char* section : {"store", "fallbackStore"}) (void)StoreSecret::FromConfig(section);
  } catch (const std::exception& error) {
    CheckRefusal(error, secrets);
  }
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember::fuzz;
  Quiet();
  Check(View(data, size));
  return 0;
}
