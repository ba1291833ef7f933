#pragma once

#include "platform/core/core.h"

namespace ember {

// On a bonus: the hint that tells what it does.
class BonusInfo final : public Component {
 public:
  Template InfoOnj;
};

// Shows a bonus's hint for a while when the pointer is over the bonus, one hint at a time.
class BonusShowInfo final : public Component {
 public:
  Routine ShowInfo(Ref<BonusInfo> comp);

  float _interval = 2;
  bool _showing = false;

 private:
  void Update() override;
};

}  // namespace ember
