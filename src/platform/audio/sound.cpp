/*
 * Gives each sound name one entry in a static map, and works out a file's length without decoding
 * it. A `Sound` is just a pointer to its entry, so equal names compare equal and copies share the
 * length, which is read at first use. A file that is missing, too short or without the expected
 * marks counts as 0 seconds long.
 */
#include "platform/audio/sound.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

#include "platform/storage/assets.h"

namespace ember {

struct Sound::Entry {
  std::string name;
  std::optional<float> length;
};

namespace {

// The first page of an Ogg Vorbis file gives the sample rate, and the last the number of samples.
constexpr std::string_view kVorbisMark = "\1vorbis";
// The length is given because the zero byte would otherwise end the text.
constexpr std::string_view kPageMark{"OggS\0", 5};
// The mark's own 7 bytes, 4 of version and 1 for the channel count.
constexpr size_t kRateAfterMark = 12;
// The mark's 5 bytes and 1 of flags.
constexpr size_t kSamplesAfterMark = 6;
constexpr std::streamoff kFirstPageSize = 58;
// A header of 27 bytes, a table of 255 and 255 segments of 255 bytes: 27 + 255 + 65025.
constexpr std::streamoff kLargestPageSize = 65307;

std::string AssetPath(const std::string& name) { return "audio/" + name + ".ogg"; }

std::string ReadPart(std::ifstream& file, std::streamoff start, std::streamoff size) {
  std::string bytes(static_cast<size_t>(size), '\0');
  return file.seekg(start).read(bytes.data(), size) ? bytes : "";
}

// The little-endian number that lies `offset` bytes after `mark`; 0 if there is none.
std::uint64_t NumberAfter(std::string_view bytes, size_t mark, size_t offset, size_t size) {
  // The first test must come first: added to npos, the offset would wrap round to a small number
  // and pass the second.
  if (mark == std::string_view::npos || mark + offset + size > bytes.size()) return 0;
  // Built from the last byte down, so the bytes 44 AC 00 00 give 0xAC44, which is 44100.
  std::uint64_t number = 0;
  while (size > 0) number = number << 8 | static_cast<std::uint8_t>(bytes[mark + offset + --size]);
  return number;
}

float ReadLength(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = file.tellg();
  // Also catches a file that did not open, whose position is -1.
  if (size < kFirstPageSize) return 0;
  // No page is larger, so the last one begins somewhere in this tail.
  const std::streamoff tailSize = std::min(size, kLargestPageSize);
  const std::string head = ReadPart(file, 0, kFirstPageSize);
  const std::string tail = ReadPart(file, size - tailSize, tailSize);
  const auto rate = NumberAfter(head, head.find(kVorbisMark), kRateAfterMark, 4);
  const auto samples = NumberAfter(tail, tail.rfind(kPageMark), kSamplesAfterMark, 8);
  return rate == 0 ? 0 : static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

auto& Sound::Entries() {
  static std::map<std::string, Entry> entries;
  return entries;
}

Sound::Sound(std::string_view name) {
  if (name.empty()) return;
  // A map does not move its entries and none is erased here, so the pointer stays good.
  _entry = &Entries()[std::string(name)];
  _entry->name = name;
}

const std::string& Sound::Name() const {
  static const std::string kNone;
  return _entry ? _entry->name : kNone;
}

bool Sound::Exists() const { return _entry && Assets::Exists(AssetPath(Name())); }

float Sound::Length() const {
  if (!_entry) return 0;
  if (!_entry->length) _entry->length = Exists() ? ReadLength(File()) : 0;
  return *_entry->length;
}

bool Sound::IsMusic() const { return Name().starts_with("music/"); }

std::filesystem::path Sound::File() const { return Assets::Folder() / AssetPath(Name()); }

std::vector<Sound> Sound::AllNamed() {
  std::vector<Sound> sounds;
  // Naming a sound again only finds its entry, so the map does not grow under the loop.
  for (const auto& [name, entry] : Entries()) sounds.emplace_back(name);
  return sounds;
}

}  // namespace ember
