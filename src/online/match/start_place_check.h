#pragma once

#include "platform/core/core.h"

namespace ember {

// Sends the player back to the menu from a match in which their rider can never appear: one whose
// map could not be built, or has no start place for their number. Without it they would wait in
// the match for ever.
class StartPlaceCheck final : public Component {
 private:
  void Start() override { StartRoutine(Check()); }

  // Once the field has been built.
  Routine Check();
};

}  // namespace ember
