#pragma once

#include "platform/core/game_object.h"

namespace ember {

// Shows the world around its object. Without one the origin is in the middle of the display.
class Camera final : public Component {
 public:
  static constexpr float kDefaultHeight = 8;
  static constexpr Color kDefaultBackground = Color::Hex(0x2b1d33);

  // The camera that was enabled last.
  static Ref<Camera> Main();
  static Affine ArtToScreen();
  // Pixels to an art unit of the world under a camera that shows `viewHeight`.
  static float ArtScale(float viewHeight);
  static Vec2 WorldToScreen(const Vec3& position);
  static Vec2 ScreenToWorld(Vec2 pixel);

  // World units from the top of a 16:9 display to its bottom; other shapes show more, never less.
  float viewHeight = kDefaultHeight;
  Color background = kDefaultBackground;

 private:
  void OnEnable() override;
};

}  // namespace ember
