/*
 * Works out what a track gives at one moment and puts it into a part's look. Numbers are added or
 * multiplied onto what is there, so several tracks can act on one part, while a frame replaces the
 * one before.
 */
#include "platform/animation/clip.h"

namespace ember {
namespace {

float Eased(Track::Ease ease, float share) {
  constexpr float kOvershoot = 1.7f;
  const float rest = 1 - share;
  switch (ease) {
    case Track::Ease::Smooth:
      return SmoothStep(share);
    case Track::Ease::Linear:
      return share;
    case Track::Ease::In:
      return share * share;
    case Track::Ease::Out:
      return 1 - rest * rest;
    case Track::Ease::Back:
      // At a share of 0.5 this gives 1.0875: it passes the goal and then comes back to 1.
      return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
    case Track::Ease::Step:
      break;
  }
  // A step holds the earlier key until the later one's time is reached.
  return 0;
}

}  // namespace

PartLook Lerp(const PartLook& from, const PartLook& to, float share) {
  const Pose& a = from.pose;
  const Pose& b = to.pose;
  return {{Lerp(a.offset, b.offset, share), Lerp(a.angle, b.angle, share),
           Lerp(a.scale, b.scale, share), Lerp(a.tint, b.tint, share)},
          to.frame};
}

void Track::Apply(float time, PartLook& look) const {
  // For keys at 0, 1 and 2, a time of 1 picks the keys at 1 and 2. Outside the keys both are the
  // same one, so the span is 0 and the nearest key's value holds.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const Key& before = next == keys.begin() ? *next : *std::prev(next);
  const Key& after = next == keys.end() ? before : *next;
  const float span = after.time - before.time;
  const float share = span > 0 ? Eased(after.ease, (time - before.time) / span) : 0;
  const float number = before.number + (after.number - before.number) * share;

  Pose& pose = look.pose;
  switch (property) {
    case Property::X:
      pose.offset.x += number;
      break;
    case Property::Y:
      pose.offset.y += number;
      break;
    case Property::Angle:
      pose.angle += number;
      break;
    case Property::Scale:
      pose.scale *= number;
      break;
    case Property::ScaleX:
      pose.scale.x *= number;
      break;
    case Property::ScaleY:
      pose.scale.y *= number;
      break;
    case Property::Alpha:
      pose.tint.a *= number;
      break;
    case Property::Tint:
      pose.tint = pose.tint * Lerp(before.color, after.color, share);
      break;
    case Property::Frame:
      look.frame = before.frame;
      break;
  }
}

}  // namespace ember
