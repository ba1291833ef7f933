#pragma once

#include <theora/theoradec.h>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/graphics/picture.h"

namespace ember {

// The pictures of an Ogg Theora file, kept compressed and decoded in any order.
class TheoraClip {
 public:
  // Null if the bytes hold no Theora frames.
  static std::unique_ptr<TheoraClip> Open(std::string_view bytes);

  TheoraClip(const TheoraClip&) = delete;
  TheoraClip& operator=(const TheoraClip&) = delete;
  ~TheoraClip();

  Vec2i Size() const;
  int FrameCount() const { return static_cast<int>(_frames.size()); }
  double FrameRate() const;

  // Null if that frame is damaged. The frame after the last one decoded is the cheapest.
  std::shared_ptr<const Picture> Decode(int frame);

 private:
  using Packet = std::vector<unsigned char>;

  TheoraClip();

  bool ReadHeaders();
  Picture ToPicture(const th_ycbcr_buffer& planes) const;

  th_info _info;
  std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> _decoder{nullptr, th_decode_free};
  std::vector<Packet> _frames;
  int _decoded = -1;
};

}  // namespace ember
