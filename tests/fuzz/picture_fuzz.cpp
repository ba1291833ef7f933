// A picture as the network brings one, such as an inviter's avatar: PNG or JPEG bytes of any
// kind. The first byte picks raw bytes, or a PNG whose chunk checksums the target makes right, so
// that a change goes past them into the decoder.

#include <zlib.h>

#include "fuzz_support.h"
#include "platform/graphics/picture.h"

namespace ember::fuzz {
namespace {

constexpr Vec2i kAvatarBound{512, 512};
constexpr size_t kSignature = 8;
constexpr size_t kLengthAndName = 8;
constexpr size_t kChecksum = 4;

std::uint32_t ReadBigEndian(std::string_view bytes, size_t at) {
  std::uint32_t number = 0;
  for (size_t i = 0; i < 4; ++i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
  return number;
}

// Walks the chunks by their lengths, and rewrites each checksum over the name and the data.
void MendChecksums(std::string& png) {
  size_t at = kSignature;
  while (png.size() >= at && png.size() - at >= kLengthAndName + kChecksum) {
    const size_t length = ReadBigEndian(png, at);
    if (length > png.size() - at - kLengthAndName - kChecksum) return;
    const auto* named = reinterpret_cast<const Bytef*>(png.data() + at + 4);
    std::uint32_t sum = crc32(0, named, static_cast<uInt>(length + 4));
    const size_t where = at + kLengthAndName + length;
    for (size_t i = 0; i < kChecksum; ++i, sum <<= 8) png[where + i] = static_cast<char>(sum >> 24);
    at = where + kChecksum;
  }
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember;
  using namespace ember::fuzz;
  Quiet();
  if (size == 0) return 0;
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 1) MendChecksums(bytes);

  const std::optional<Vec2i> declared = Picture::DeclaredSize(bytes);
  const std::optional<Picture> picture = Picture::Decode(bytes, kAvatarBound);
  if (!picture) return 0;
  // What was decoded is what the header declared, and so within the bound checked before.
  FUZZ_CHECK(declared && picture->size == *declared);
  FUZZ_CHECK(picture->size.x <= kAvatarBound.x && picture->size.y <= kAvatarBound.y);
  FUZZ_CHECK(picture->pixels.size() == picture->Index(0, picture->size.y));
  return 0;
}
