#pragma once

#include <limits>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/graphics/visual.h"

namespace ember {

// What an emitter throws, in art units, degrees and seconds. A `Vec2` range is drawn from evenly.
struct ParticleSettings {
  std::vector<Sprite> sprites;
  int burst = 0;   // At once...
  float rate = 0;  // ...or so many a second.
  float delay = 0;
  bool prewarm = false;  // As if it had been running for long.
  bool realTime = false;
  Vec2 area{0};  // The size of the box in which they appear.
  Vec2 lifeRange{1, 1};
  Vec2 speedRange{0, 0};
  Vec2 directionRange{0, 360};  // Clockwise from the right: 270 is up.
  Vec2 spinRange{0, 0};
  Vec2 sizeRange{1, 1};
  Vec2 gravity{0};
  float drag = 0;
  float sway = 0;
  float endSize = 1;  // A share of the first size.
  float fadeIn = 0;   // Shares of the life.
  float fadeOut = 0.3f;
  Color color;
  Color endColor;
};

// Particles around its object, from when it is enabled. Each one's place follows from its number
// and age, so they cost nothing undrawn and leave the game's random numbers alone.
class ParticleEmitter final : public Visual {
 public:
  explicit ParticleEmitter(ParticleSettings settings) : settings(std::move(settings)) {}

  void Play();
  // Lets those under way live out.
  void Stop();
  void StopAndClear() { _stopAge = -kForever; }

  void Draw(Painter& painter) override;

  ParticleSettings settings;

 private:
  static constexpr double kForever = std::numeric_limits<double>::infinity();

  void OnEnable() override { Play(); }
  double Clock() const;
  void DrawParticle(Painter& painter, std::int64_t number, float age) const;

  double _startTime = 0;
  double _stopAge = kForever;
  std::uint64_t _seed = 0;
};

}  // namespace ember
