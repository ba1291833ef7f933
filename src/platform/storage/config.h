#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/system.h"
#include "platform/storage/json.h"

namespace ember {

// The addresses, keys and ids of assets/config.json, with the player's own file laid over them.
// Settings go by their path, as in "store.password"; one that does not exist throws.
class Config final : public System {
 public:
  // Throws one line that names the file and the mistake, but never a value, if `overlay` cannot be
  // read or holds a setting that the built-in file lacks or gives another type.
  explicit Config(const std::filesystem::path& overlay = {});
  ~Config() override;

  std::string String(std::string_view path) const;
  int Int(std::string_view path) const;
  float Float(std::string_view path) const;
  bool Bool(std::string_view path) const;
  // For lists and 64-bit numbers.
  const Json& Value(std::string_view path) const;

  // Throws the same kind of line for a value that its user cannot take: "must be 32 bytes long".
  [[noreturn]] void Reject(std::string_view path, std::string_view reason) const;

 private:
  void Overlay(Json& settings, const Json& changes, const std::string& prefix) const;

  std::string _source = "config.json";
  std::unique_ptr<Json> _settings;
};

}  // namespace ember
