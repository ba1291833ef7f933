#include <iostream>

#include "platform/animation/figure.h"
#include "platform/app/platform.h"
#include "platform/app/window.h"
#include "platform/core/core.h"
#include "platform/graphics/display.h"

int main() {
  using namespace ember;
  try {
    Window window("Emberhoof", Vec2i{kLayoutSize});
    Engine engine;
    ProvidePlatform(engine, Vec2i{kLayoutSize});
    CreateObject("icon").Add<SpriteRenderer>(Sprite("icon"));
    window.Run(engine);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
