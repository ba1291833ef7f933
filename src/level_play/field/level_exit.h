#pragma once

#include "level_play/field/probes.h"

namespace ember {

// The way out of a level: whoever steps on its middle is teleported away and has won.
class LevelExit final : public VisitorDetector {
  bool Filter(Collider& other) override;
  void Update() override;

  static Routine WinProc(Ref<LevelExit> exit);

  bool _teleported = false;
  bool _showWin = false;
};

}  // namespace ember
