/*
 * Scores actions by a table of function pointers, one row per action and one column per input. The
 * table is filled through `At`, and `Compute` keeps its sums so that they can be printed
 * afterwards.
 */
#include "enemies_ai/bots/utility_ai.h"

#include <fmt/format.h>

#include <algorithm>

namespace ember {

// Negative counts become zero. The rows use `_inputsCount`, so it must stay declared before
// `_funcs`.
UtilityBasedAI::UtilityBasedAI(int actions, int inputs)
    : _inputsCount(std::max(inputs, 0)),
      _funcs(static_cast<size_t>(std::max(actions, 0)),
             std::vector<Curve>(static_cast<size_t>(_inputsCount))) {}

// An index outside the table throws `std::out_of_range`.
UtilityBasedAI::Curve& UtilityBasedAI::At(int action, int input) {
  return _funcs.at(static_cast<size_t>(action)).at(static_cast<size_t>(input));
}

int UtilityBasedAI::Compute(std::span<const float> input) {
  _scores.clear();
  for (const std::vector<Curve>& curves : _funcs) {
    float& sum = _scores.emplace_back();
    // Surplus inputs or curves are ignored.
    for (size_t i = 0; i < std::min(curves.size(), input.size()); ++i) {
      if (curves[i]) sum += curves[i](input[i]);
    }
  }
  if (_scores.empty()) return -1;
  return static_cast<int>(std::ranges::max_element(_scores) - _scores.begin());
}

std::vector<std::string> UtilityBasedAI::DebugVals() const {
  std::vector<std::string> lines;
  for (const float score : _scores) {
    lines.push_back(fmt::format("action = {} value = {}", lines.size(), score));
  }
  return lines;
}

}  // namespace ember
