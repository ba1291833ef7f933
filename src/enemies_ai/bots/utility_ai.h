#pragma once

#include <span>
#include <string>
#include <vector>

namespace ember {

// Chooses among actions: each scores the sum of its curves over the inputs.
class UtilityBasedAI {
 public:
  using Curve = float (*)(float input);

  UtilityBasedAI(int actions, int inputs);

  int ActionsCount() const { return static_cast<int>(_funcs.size()); }
  int InputsCount() const { return _inputsCount; }
  // Null where the input means nothing to the action.
  Curve& At(int action, int input);

  // The action with the best score, the first of equals; -1 if there are no actions.
  int Compute(std::span<const float> input);
  // The scores of the last `Compute`, one line an action.
  std::vector<std::string> DebugVals() const;

 private:
  int _inputsCount;
  std::vector<std::vector<Curve>> _funcs;
  std::vector<float> _scores;
};

}  // namespace ember
