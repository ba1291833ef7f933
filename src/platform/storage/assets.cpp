/*
 * Finds the assets folder once, on first use, and keeps it for the rest of the run. Reading goes
 * from `ReadRequired` through `Read` to `Exists`, which is where paths are checked. `List` walks
 * the disk itself and does not pass through that check.
 */
#include "platform/storage/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/storage/files.h"

namespace ember::Assets {
namespace {

namespace fs = std::filesystem;

#ifndef EMBER_ASSETS_FROM_PROGRAM
#define EMBER_ASSETS_FROM_PROGRAM "../share/emberhoof"
#endif

// A build keeps its assets beside the program; an installation, wherever it put its data.
fs::path FindFolder() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = programFolder / "assets";
  const fs::path installed = (programFolder / EMBER_ASSETS_FROM_PROGRAM).lexically_normal();
  for (const fs::path& folder : {beside, installed}) {
    if (fs::is_directory(folder)) return folder;
  }
  throw std::runtime_error("The game's assets are missing: there is neither " + beside.string() +
                           " nor " + installed.string());
}

}  // namespace

const fs::path& Folder() {
  static const fs::path folder = FindFolder();
  return folder;
}

// A leading slash is refused because joining an absolute path would replace the folder altogether.
// Two dots are refused wherever they stand, even inside a name such as "a..b".
bool Exists(std::string_view path) {
  std::error_code error;
  return !path.starts_with('/') && path.find("..") == std::string_view::npos &&
         fs::is_regular_file(Folder() / path, error);
}

std::optional<std::string> Read(std::string_view path) {
  return Exists(path) ? ReadFile(Folder() / path) : std::nullopt;
}

std::string ReadRequired(std::string_view path) {
  std::optional<std::string> text = Read(path);
  if (!text) throw std::runtime_error(fmt::format("{} is missing", path));
  return std::move(*text);
}

// With folder "strings" and extension ".json", strings/menu/main.json is listed as "menu/main". A
// folder that does not exist gives an empty list.
std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  const fs::path root = Folder() / folder;
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
    if (entry.path().extension() != extension) continue;
    names.push_back(entry.path().lexically_relative(root).replace_extension().string());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace ember::Assets
