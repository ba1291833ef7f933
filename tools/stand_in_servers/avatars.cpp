#include "stand_in_servers/avatars.h"

#include <fmt/format.h>

#include "platform/graphics/picture.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

namespace ember {
namespace {

constexpr int kRiders = 8;
constexpr int kSide = 96;  // Pixels; the popup shows it at about this size.

std::string Drawn(int rider) {
  const auto svg = Assets::Read(fmt::format("art/portraits/rider_{}.svg", rider));
  if (!svg) throw std::runtime_error(fmt::format("no portrait of rider {}", rider));
  const Picture picture = Picture::FromSvg(*svg, kSide);
  // The picture layer writes PNGs to files only.
  const TemporaryFolder folder;
  const auto file = folder.Path() / "avatar.png";
  std::optional<std::string> png;
  if (picture.SavePng(file)) png = ReadFile(file);
  if (!png) throw std::runtime_error(fmt::format("cannot draw rider {}", rider));
  return *png;
}

}  // namespace

Avatars::Avatars() {
  for (int rider = 0; rider < kRiders; ++rider) _pngs.push_back(Drawn(rider));
}

std::string Avatars::FileFor(const std::string& playerId) const {
  // FNV-1a, so that an account keeps its rider from one run of the servers to the next.
  std::uint32_t hash = 2166136261u;
  for (const char c : playerId) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return fmt::format("{}.png", hash % _pngs.size());
}

const std::string& Avatars::Png(const std::string& fileName) const {
  for (size_t rider = 0; rider < _pngs.size(); ++rider) {
    if (fileName == fmt::format("{}.png", rider)) return _pngs[rider];
  }
  throw std::runtime_error("no such picture");
}

}  // namespace ember
