#pragma once

#include "platform/core/core.h"
#include "screens/hud/counter_panel.h"
#include "screens/hud/health_bar.h"
#include "screens/hud/pause_menu.h"

namespace ember {

// The display that levels and matches share. It leaves the middle of the top edge free, and the
// right edge between the pause button and the bomb.
struct Hud {
  GameObject& canvas;
  panels& counters;
  HealthBarController& hearts;
  pause& menu;
  Text& pauseNote;  // The line under the pause page's title.
};

// Adds the controls, the hearts, the stats and the pause menu.
Hud AddHud(SceneBuilder& scene);

}  // namespace ember
