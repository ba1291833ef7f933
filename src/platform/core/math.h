#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace ember {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }

// Halves go to the even neighbour. Safe for any input: what does not fit is clamped, NaN gives 0.
inline int RoundToInt(float value) {
  constexpr float kLimit = 1e9f;
  return std::isnan(value) ? 0 : static_cast<int>(std::rint(std::clamp(value, -kLimit, kLimit)));
}

// Blends from `from` to `to`, with `share` held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * std::clamp(share, 0.0f, 1.0f);
}

inline float SmoothStep(float share) {
  share = std::clamp(share, 0.0f, 1.0f);
  return share * share * (3 - 2 * share);
}

// Goes at most `maxDistance` towards `to`, and never beyond it.
template <class Vector>
Vector MoveTowards(const Vector& from, const Vector& to, float maxDistance) {
  const float distance = glm::distance(from, to);
  return distance <= maxDistance || distance == 0 ? to
                                                  : from + (to - from) / distance * maxDistance;
}

// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : Vector{0};
}

// The distance in x and y, depth ignored.
inline float Distance2D(const Vec3& a, const Vec3& b) { return glm::distance(Vec2{a}, Vec2{b}); }

// An axis-aligned rectangle.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  static Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Box Intersection(const Box& other) const {
    const Vec2 low = glm::max(min, other.min);
    return {low, glm::max(low, glm::min(max, other.max))};
  }
  bool operator==(const Box&) const = default;
};

// A placement in the plane: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  // Scales, then turns x towards y, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2{1}) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }

  Vec2 Turn(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 operator*(Vec2 point) const { return origin + Turn(point); }
  Affine operator*(const Affine& inner) const {
    return {Turn(inner.x), Turn(inner.y), *this * inner.origin};
  }

  // The point that is placed at `point`; the origin if this placement is squashed flat.
  Vec2 Unplace(Vec2 point) const {
    const float area = x.x * y.y - x.y * y.x;
    const Vec2 d = point - origin;
    return area == 0 ? Vec2{0} : Vec2{d.x * y.y - d.y * y.x, x.x * d.y - x.y * d.x} / area;
  }

  Box Bounds(const Box& box) const {
    const Vec2 size = box.Size();
    return Box::Around(*this * box.Centre(), glm::abs(x * size.x) + glm::abs(y * size.y));
  }

  float LargestScale() const { return std::max(glm::length(x), glm::length(y)); }
};

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline Color Lerp(const Color& from, const Color& to, float share) {
  return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share),
          Lerp(from.a, to.a, share)};
}

}  // namespace ember
