#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

// A sound by name: "effects/bomb" is audio/effects/bomb.ogg. Cheap to copy; a default one is empty.
class Sound {
 public:
  Sound() = default;
  explicit Sound(std::string_view name);

  explicit operator bool() const { return _entry != nullptr; }
  bool operator==(const Sound&) const = default;

  const std::string& Name() const;
  bool Exists() const;
  // In seconds; the same with or without a sound device. 0 for an empty or missing sound.
  float Length() const;
  // Whether it is under music/. Such sounds are streamed, and only one is heard at a time.
  bool IsMusic() const;
  std::filesystem::path File() const;

  // Every sound that has been named so far, for checking that they all exist.
  static std::vector<Sound> AllNamed();

 private:
  struct Entry;
  Entry* _entry = nullptr;

  static auto& Entries();
};

}  // namespace ember
