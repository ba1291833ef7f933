#pragma once

#include <memory>
#include <optional>

#include "platform/animation/animator.h"
#include "platform/graphics/particles.h"

namespace ember {

// A cut-out figure or an effect, as a file in assets/animation describes it (see docs/art.md).
struct Figure {
  struct Part {
    std::string name;
    Sprite sprite;
    Vec2 pivot{0};  // The joint, in the coordinates of the drawing.
    Vec2 shift{0};
    Vec2 scale{1};
    float angle = 0;
    float depth = 0;
    int order = 0;
    Color color;
    bool hidden = false;
    std::optional<ParticleSettings> particles;
    std::string figure;  // Another figure to set into this part.
    std::vector<Part> parts;
  };

  // Read once and kept. What it throws names the file and the mistake.
  static const Figure& Load(std::string_view name);

  std::vector<Part> parts;
  std::shared_ptr<const AnimationSet> animation;  // Null without clips.
};

// Gives `object` the figure's parts as children and, if it has clips, an `Animator`.
void AddFigure(GameObject& object, std::string_view name);

}  // namespace ember
