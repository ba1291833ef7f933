#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace ember {

// What of `within` the union of `covers` leaves open, in whole cells of that size counted from
// its corner, as few boxes side by side: each spans as far across, and then down, as it can.
std::vector<Box> Uncovered(std::span<const Box> covers, const Box& within, float cell);

}  // namespace ember
