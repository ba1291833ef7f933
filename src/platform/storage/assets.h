#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files that ship with the game, by their path below the assets folder.
namespace ember::Assets {

// The folder beside the program, or the installed one. Throws if there is neither.
const std::filesystem::path& Folder();

// Nothing for a path that is missing, unreadable or leads out of the folder.
std::optional<std::string> Read(std::string_view path);
// For a file the game cannot do without: what it throws names the file.
std::string ReadRequired(std::string_view path);
bool Exists(std::string_view path);

// The files in and below a folder that end in `extension`, sorted, without the folder and ending.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace ember::Assets
