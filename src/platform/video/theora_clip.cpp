/*
 * Decodes a Theora video held in memory into pictures, one frame at a time. Open splits the Ogg
 * data into packets, and ReadHeaders feeds the first three to the decoder and removes them, so
 * that afterwards a packet's index is its frame number. Decode then runs the packets needed to
 * reach a frame and converts the planes to pixels. Since most frames build on earlier ones, the
 * decoder's state and `_decoded` must stay in step.
 */
#include "platform/video/theora_clip.h"

#include <algorithm>

namespace ember {
namespace {

constexpr size_t kHeaderPackets = 3;
constexpr unsigned kLargestSide = 4096;

bool BeginsTheora(const ogg_page& page) {
  const std::string_view body(reinterpret_cast<const char*>(page.body),
                              static_cast<size_t>(page.body_len));
  return ogg_page_bos(&page) && body.starts_with("\x80theora");
}

// The packets of the file's first Theora stream.
std::vector<std::vector<unsigned char>> ReadPackets(std::string_view bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  // If no buffer can be had, no pages come out, the packet list stays empty and Open returns null.
  if (char* buffer = ogg_sync_buffer(&sync, std::ssize(bytes))) {
    std::ranges::copy(bytes, buffer);
    ogg_sync_wrote(&sync, std::ssize(bytes));
  }
  std::vector<std::vector<unsigned char>> packets;
  ogg_stream_state stream{};
  bool found = false;
  for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
    if (!found && BeginsTheora(page)) {
      found = ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0;
    }
    // Once the stream is chosen, pages with another serial number are refused here, which leaves
    // out sound and further videos.
    if (!found || ogg_stream_pagein(&stream, &page) != 0) continue;
    for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
      // The bytes are copied because a packet points into the stream's own memory, which later
      // pages reuse and ogg_stream_clear frees.
      packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
  }
  if (found) ogg_stream_clear(&stream);
  ogg_sync_clear(&sync);
  return packets;
}

// The packet only borrows the bytes, so the vector must outlive its use and stay unchanged.
ogg_packet View(std::vector<unsigned char>& bytes) {
  ogg_packet packet{};
  packet.packet = bytes.data();
  packet.bytes = std::ssize(bytes);
  return packet;
}

bool IsKeyFrame(std::vector<unsigned char>& bytes) {
  ogg_packet packet = View(bytes);
  return th_packet_iskeyframe(&packet) == 1;
}

const unsigned char* Row(const th_img_plane& plane, int line) {
  // The stride is the step between rows and may differ from the width. Widening comes before the
  // multiplication, so the offset is not computed in int.
  return plane.data + static_cast<std::ptrdiff_t>(line) * plane.stride;
}

// By BT.601, in 256ths.
Pixel FromYCbCr(int y, int cb, int cr) {
  const auto byte = [y](int tint) {
    // Adding 128 rounds before the shift. With neutral colour, y = 16 gives 0 and y = 235 gives
    // (65262 + 128) >> 8 = 255; values outside that range are clamped.
    return static_cast<std::uint8_t>(std::clamp((298 * (y - 16) + tint + 128) >> 8, 0, 255));
  };
  return {byte(409 * (cr - 128)), byte(-100 * (cb - 128) - 208 * (cr - 128)),
          byte(516 * (cb - 128)), 255};
}

}  // namespace

TheoraClip::TheoraClip() { th_info_init(&_info); }

TheoraClip::~TheoraClip() { th_info_clear(&_info); }

std::unique_ptr<TheoraClip> TheoraClip::Open(std::string_view bytes) {
  std::unique_ptr<TheoraClip> clip(new TheoraClip);
  clip->_frames = ReadPackets(bytes);
  return clip->ReadHeaders() ? std::move(clip) : nullptr;
}

bool TheoraClip::ReadHeaders() {
  // Beyond the headers there must be at least one frame.
  if (_frames.size() <= kHeaderPackets) return false;
  th_comment comment;
  th_comment_init(&comment);
  th_setup_info* setup = nullptr;
  bool valid = true;
  for (size_t i = 0; valid && i < kHeaderPackets; ++i) {
    ogg_packet packet = View(_frames[i]);
    // The decoder accepts the first header only when it is marked as the beginning of the stream,
    // and View leaves that mark at 0.
    packet.b_o_s = i == 0;
    valid = th_decode_headerin(&_info, &comment, &setup, &packet) > 0;
  }
  // The size is checked before the decoder allocates its frame buffers. A larger video leaves
  // `_decoder` null, and so fails to open.
  if (valid && std::max(_info.frame_width, _info.frame_height) <= kLargestSide) {
    _decoder.reset(th_decode_alloc(&_info, setup));
  }
  // The setup data is needed only to create the decoder, so it is freed whether or not that
  // succeeded.
  th_setup_free(setup);
  th_comment_clear(&comment);
  _frames.erase(_frames.begin(), _frames.begin() + kHeaderPackets);
  return _decoder != nullptr;
}

Vec2i TheoraClip::Size() const { return Vec2i(_info.pic_width, _info.pic_height); }

double TheoraClip::FrameRate() const {
  return static_cast<double>(_info.fps_numerator) / _info.fps_denominator;
}

std::shared_ptr<const Picture> TheoraClip::Decode(int frame) {
  if (frame < 0 || frame >= FrameCount()) return nullptr;
  int next = frame;
  // Walks back to a frame the decoder can start from: the one after the last decoded, or a key
  // frame. With 7 decoded and a key frame at 5, asking for 10 decodes 8 to 10; with 12 decoded it
  // decodes 5 to 10.
  while (next > 0 && next != _decoded + 1 && !IsKeyFrame(_frames[static_cast<size_t>(next)])) {
    --next;
  }
  // Cleared first, so that after a failure midway the next call does not continue from a
  // half-advanced decoder.
  _decoded = -1;
  for (; next <= frame; ++next) {
    ogg_packet packet = View(_frames[static_cast<size_t>(next)]);
    if (th_decode_packetin(_decoder.get(), &packet, nullptr) < 0) return nullptr;
  }
  _decoded = frame;
  th_ycbcr_buffer planes;
  if (th_decode_ycbcr_out(_decoder.get(), planes) != 0) return nullptr;
  return std::make_shared<const Picture>(ToPicture(planes));
}

Picture TheoraClip::ToPicture(const th_ycbcr_buffer& planes) const {
  // The planes hold the whole coded frame, of which the picture is a part that begins at this
  // corner.
  const Vec2i corner(_info.pic_x, _info.pic_y);
  // The colour planes may have half the width or height.
  const int shiftX = planes[1].width < planes[0].width;
  const int shiftY = planes[1].height < planes[0].height;
  Picture picture(Size());
  for (int row = 0; row < picture.size.y; ++row) {
    const int y = corner.y + row;
    const unsigned char* luma = Row(planes[0], y);
    // With colour at half height, rows 4 and 5 of the frame both read colour row 2.
    const unsigned char* blue = Row(planes[1], y >> shiftY);
    const unsigned char* red = Row(planes[2], y >> shiftY);
    for (int column = 0; column < picture.size.x; ++column) {
      const int x = corner.x + column;
      picture.At(column, row) = FromYCbCr(luma[x], blue[x >> shiftX], red[x >> shiftX]);
    }
  }
  return picture;
}

}  // namespace ember
