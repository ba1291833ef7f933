#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/math.h"

// What gtest prints for a failing cell, position or box: numbers, not the bytes of the object.

namespace glm {

inline void PrintTo(const ember::Vec2i& cell, std::ostream* out) {
  *out << '(' << cell.x << ", " << cell.y << ')';
}

inline void PrintTo(const ember::Vec2& at, std::ostream* out) {
  *out << '(' << testing::PrintToString(at.x) << ", " << testing::PrintToString(at.y) << ')';
}

inline void PrintTo(const ember::Vec3& at, std::ostream* out) {
  *out << '(' << testing::PrintToString(at.x) << ", " << testing::PrintToString(at.y) << ", "
       << testing::PrintToString(at.z) << ')';
}

}  // namespace glm

namespace ember {

inline void PrintTo(const Box& box, std::ostream* out) {
  *out << "box from " << testing::PrintToString(box.min) << " to "
       << testing::PrintToString(box.max);
}

}  // namespace ember
