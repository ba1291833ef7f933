/*
 * Checks that a picture's size is read from its header and that oversized, cut or false files are
 * refused before costly work is done. The helpers build PNG and JPEG bytes by hand, so a test can
 * claim any size or cut the data at a chosen byte. The last test saves a picture and reads it
 * back.
 */
#include "platform/graphics/picture.h"

#include <zlib.h>

#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using namespace std::string_literals;

constexpr Vec2i kAvatarBound{512, 512};

// Each cast keeps the low 8 bits: 16000, or 0x3E80, gives the bytes 0, 0, 0x3E and 0x80. For the
// 16-bit fields of a JPEG the last two are taken.
std::string BigEndian(std::uint32_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16),
          static_cast<char>(number >> 8), static_cast<char>(number)};
}

// In a PNG the length counts only the data, while the checksum covers the type and the data but
// not the length.
std::string Chunk(std::string_view type, std::string_view data) {
  std::string chunk = std::string(type) + std::string(data);
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), uInt(chunk.size()));
  return BigEndian(std::uint32_t(data.size())) + chunk + BigEndian(std::uint32_t(crc));
}

// A whole, valid black-and-white PNG of that size: its rows of zeros pack to a few bytes each.
std::string BlankPng(std::uint32_t side) {
  const std::string row(1 + (side + 7) / 8, '\0');  // The filter byte, then a bit a pixel.
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  std::string packed;
  std::array<char, 1 << 16> out{};
  // Runs once more than there are rows: the extra turn has no input and only tells zlib to finish
  // the stream.
  for (std::uint32_t y = 0; y <= side; ++y) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
    stream.avail_in = y < side ? uInt(row.size()) : 0;
    const int flush = y < side ? Z_NO_FLUSH : Z_FINISH;
    // A full output buffer may mean that more is waiting, so the same input goes on until some
    // room is left over.
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out.data());
      stream.avail_out = uInt(out.size());
      deflate(&stream, flush);
      packed.append(out.data(), out.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  // One bit a pixel, greyscale, then three zeros for the standard methods and no interlacing. The
  // s suffix keeps those zeros, at which a plain C string would end.
  const std::string header = BigEndian(side) + BigEndian(side) + "\x01\0\0\0\0"s;
  return "\x89PNG\r\n\x1a\n"s + Chunk("IHDR", header) + Chunk("IDAT", packed) + Chunk("IEND", "");
}

// The segments of a JPEG up to its frame header, which is all that is read of its size.
std::string JpegHead(std::uint16_t width, std::uint16_t height) {
  const std::string app = "\xff\xe0\x00\x06JFIF"s;
  // The length 11 counts its own two bytes, the precision, height, width, component count and
  // three bytes for one component. A JPEG gives its height before its width.
  const std::string frame = "\xff\xc0\x00\x0b\x08"s + BigEndian(height).substr(2) +
                            BigEndian(width).substr(2) + "\x01\x01\x11\x00"s;
  return "\xff\xd8"s + app + frame;
}

TEST(PictureTest, ASizeIsReadFromTheHeaderAndTooLargeIsRefusedBeforeDecoding) {
  const std::string huge = BlankPng(16000);
  // Some 32 MB of zero rows pack into less than 64 KiB, so the file's length says nothing of the
  // picture's size.
  ASSERT_LT(huge.size(), 64u << 10);
  // Cut at 20 bytes, the PNG has its width but not its height; at 11 it ends within the header
  // chunk's length. The JPEG cut at 14 stops just before the frame's contents, and the next one
  // starts its scan without a frame.
  const struct {
    std::string bytes;
    std::optional<Vec2i> size;
  } cases[]{
      {huge, Vec2i(16000)},
      {BlankPng(512), Vec2i(512)},
      {JpegHead(640, 480), Vec2i(640, 480)},
      {"\xff\xd8\xff\xfe\x00\x04hi"s + JpegHead(3, 60000).substr(2), Vec2i(3, 60000)},
      {huge.substr(0, 20), std::nullopt},
      {huge.substr(0, 11), std::nullopt},
      {JpegHead(640, 480).substr(0, 14), std::nullopt},
      {"\xff\xd8\xff\xda", std::nullopt},
      {"GIF89a", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [bytes, size] : cases) {
    EXPECT_EQ(Picture::DeclaredSize(bytes), size) << bytes.size() << " bytes";
  }

  // Decoded, this one would take a gigabyte.
  EXPECT_FALSE(Picture::Decode(huge, kAvatarBound));
  EXPECT_FALSE(Picture::Decode(BlankPng(513), kAvatarBound));
  EXPECT_FALSE(Picture::Decode(JpegHead(100, 600), kAvatarBound));
  const std::optional<Picture> blank = Picture::Decode(BlankPng(512), kAvatarBound);
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->size, kAvatarBound);
  EXPECT_EQ(blank->At(511, 511), (Pixel{0, 0, 0, 255}));
}

TEST(PictureTest, APngWhoseChunkRunsPastItsEndIsRefusedAtOnce) {
  const std::string blank = BlankPng(4);
  // The signature, then the header chunk's length, type and checksum, then its 13 bytes of data.
  const size_t afterHeader = 8 + 12 + 13;
  // A comment that claims two gigabytes, with nothing after it.
  const std::string claim = BigEndian(0x7fffffff) + "tEXt" + "a comment";
  // The end chunk carries no data and is 12 bytes long, so this drops exactly that chunk.
  const std::string truncated = blank.substr(0, blank.size() - 12);
  for (const std::string& bytes :
       {blank.substr(0, afterHeader) + claim + blank.substr(afterHeader), truncated}) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Picture::Decode(bytes, kAvatarBound));
    // The decoder itself checksums such a claim for tens of seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
  EXPECT_TRUE(Picture::Decode(blank + "after the end", kAvatarBound));
}

TEST(PictureTest, APictureSavedIsReadBackWithinItsOwnSize) {
  Picture picture({3, 2});
  // The last pixel of a picture that is not square: swapped axes or a wrong row length would lose
  // it.
  picture.At(2, 1) = {10, 20, 30, 255};
  const TemporaryFolder folder;
  const auto file = folder.Path() / "small.png";
  ASSERT_TRUE(picture.SavePng(file));
  const std::string bytes = ReadFile(file).value_or("");
  const std::optional<Picture> read = Picture::Decode(bytes, {3, 2});
  ASSERT_TRUE(read);
  EXPECT_EQ(read->At(2, 1), (Pixel{10, 20, 30, 255}));
  EXPECT_FALSE(Picture::Decode(bytes, {2, 2}));
}

}  // namespace
}  // namespace ember
