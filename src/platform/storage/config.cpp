/*
 * Loads the built-in settings, then lays the player's file over them before anyone can ask for a
 * value. The file is read up to a bound, parsed, and merged setting by setting, each checked
 * against the built-in one it replaces. The getters all go through `Value`, and complaints about a
 * setting go through `Reject`, which names the file and the path.
 */
#include "platform/storage/config.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/storage/files.h"

namespace ember {
namespace {

// A whole number may stand for a fraction, but not the other way round.
bool HasTypeOf(const Json& value, const Json& model) {
  if (model.is_number_integer()) return value.is_number_integer();
  if (model.is_number()) return value.is_number();
  return value.type() == model.type();
}

namespace fs = std::filesystem;

// Far above any real settings, which take a few kilobytes, and far below what a device such as
// /dev/zero would give without end.
constexpr size_t kLargestOverlay = 1 << 20;
constexpr size_t kReadPiece = 1 << 16;

std::string ReadOverlay(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  // Comes before the test of `error`, which may be set for a missing file too.
  if (status.type() == fs::file_type::not_found) throw std::runtime_error("does not exist");
  if (error) throw std::runtime_error(fmt::format("cannot be read ({})", error.message()));
  if (fs::is_directory(status)) throw std::runtime_error("is a folder, not a file");
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(fmt::format("cannot be read ({})", std::strerror(errno)));
  // In pieces, so that a small file costs little; one byte past the bound tells a file too large.
  std::string text;
  std::array<char, kReadPiece> piece{};
  while (stream && text.size() <= kLargestOverlay) {
    stream.read(piece.data(), piece.size());
    text.append(piece.data(), static_cast<size_t>(stream.gcount()));
  }
  // Reaching the end also sets the fail bit, so only `bad` tells an error from the end of the
  // file.
  if (stream.bad()) throw std::runtime_error("cannot be read");
  if (text.size() > kLargestOverlay) {
    throw std::runtime_error(fmt::format("is larger than {} KiB", kLargestOverlay >> 10));
  }
  return text;
}

Json ParseOverlay(const fs::path& file) {
  const std::string text = ReadOverlay(file);
  try {
    return ParseJson(text);
  } catch (const Json::parse_error& error) {
    // The parser's own message quotes the text, which may be a key.
    const std::string_view before = std::string_view(text).substr(0, error.byte - 1);
    throw std::runtime_error(
        fmt::format("is not valid JSON at line {}", std::ranges::count(before, '\n') + 1));
  } catch (const std::exception&) {
    // Text nested too deeply ends up here as well.
    throw std::runtime_error("is not valid JSON");
  }
}

}  // namespace

// `_source` must stay declared before `_settings`, since the asset is read by that name while the
// members are being made.
Config::Config(const std::filesystem::path& overlay)
    : _settings(std::make_unique<Json>(ReadJsonAsset(_source))) {
  if (overlay.empty()) return;
  _source = overlay.string();
  Json changes;
  try {
    changes = ParseOverlay(overlay);
    if (!changes.is_object()) throw std::runtime_error("must hold a JSON object");
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("The configuration file {} {}", _source, error.what()));
  }
  // Stands outside the `try` because `Reject` already names the file, which the handler would add
  // a second time.
  Overlay(*_settings, changes, "");
}

Config::~Config() = default;

// Merges objects member by member and replaces everything else whole, lists included. Given
// {"store": {"password": "x"}}, it calls itself with the prefix "store.", changes "store.password"
// and leaves the rest of the store as it was.
void Config::Overlay(Json& settings, const Json& changes, const std::string& prefix) const {
  for (const auto& [name, value] : changes.items()) {
    const std::string path = prefix + name;
    const auto setting = settings.find(name);
    if (setting == settings.end()) Reject(path, "is not a setting");
    if (!HasTypeOf(value, *setting)) {
      const char* type = setting->is_number_integer() ? "whole number" : setting->type_name();
      Reject(path, fmt::format("must be a JSON {}", type));
    }
    // The types have been found equal, so the setting is an object too and can be searched.
    if (value.is_object()) {
      Overlay(*setting, value, path + '.');
    } else {
      *setting = value;
    }
  }
}

// Turns "store.password" into the JSON pointer "/store/password".
const Json& Config::Value(std::string_view path) const {
  std::string pointer = fmt::format("/{}", path);
  std::ranges::replace(pointer, '.', '/');
  const Json::json_pointer place(pointer);
  if (!_settings->contains(place)) Reject(path, "is not a setting");
  return _settings->at(place);
}

std::string Config::String(std::string_view path) const { return Value(path).get<std::string>(); }

// Compares as a double first, so that 3000000000 is refused and not cut down to 32 bits.
int Config::Int(std::string_view path) const {
  if (std::abs(Value(path).get<double>()) > std::numeric_limits<int>::max()) {
    Reject(path, "is out of range");
  }
  return Value(path).get<int>();
}

// The check must come before the cast: converting a double beyond the range of a float, such as
// 1e39, is undefined.
float Config::Float(std::string_view path) const {
  const double value = Value(path).get<double>();
  if (std::abs(value) > std::numeric_limits<float>::max()) Reject(path, "is out of range");
  return static_cast<float>(value);
}

bool Config::Bool(std::string_view path) const { return Value(path).get<bool>(); }

// The path is printed as a JSON string, so a line break inside a key is escaped and cannot split
// the message.
void Config::Reject(std::string_view path, std::string_view reason) const {
  throw std::runtime_error(
      fmt::format("The configuration file {}: {} {}", _source, Json(path).dump(), reason));
}

}  // namespace ember
