/*
 * Works out particles afresh at each draw from a clock, a start time and a seed, and stores none
 * of them. Play sets the start and the seed, and Stop sets the age after which no more are
 * emitted. Draw finds the numbers that may still be alive, and DrawParticle rebuilds each from its
 * number and age.
 */
#include "platform/graphics/particles.h"

#include "platform/core/per_boot.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/graphics/painter.h"

namespace ember {
namespace {

PerBoot<RandomGenerator> emitterSeeds;

}  // namespace

void ParticleEmitter::Play() {
  _startTime = Clock() + settings.delay;
  _stopAge = kForever;
  _seed = emitterSeeds->Next();
}

// The earlier of two stops holds. A stop during the delay gives a negative age, which makes Draw
// skip the burst too.
void ParticleEmitter::Stop() { _stopAge = std::min(_stopAge, Clock() - _startTime); }

double ParticleEmitter::Clock() const {
  return settings.realTime ? Time::Clock().realNow : Time::Clock().now;
}

void ParticleEmitter::Draw(Painter& painter) {
  const double age = Clock() - _startTime;
  if (settings.sprites.empty() || age < 0 || _stopAge < 0) return;
  for (int i = 0; i < settings.burst; ++i) DrawParticle(painter, i, static_cast<float>(age));
  if (settings.rate <= 0) return;

  // At rate 10, age 5 and a longest life of 2, only numbers 30 to 50 are visited. Prewarming lets
  // numbers go below zero, as if emitted before the start.
  const double oldest = age - settings.lifeRange.y;
  const double first =
      std::ceil((settings.prewarm ? oldest : std::max(oldest, 0.0)) * settings.rate);
  const double last = std::min(age, _stopAge) * settings.rate;
  for (auto i = static_cast<std::int64_t>(first); static_cast<double>(i) <= last; ++i) {
    // Inverting the number turns 0, 1, 2 into -1, -2, -3, apart from the burst's numbers.
    DrawParticle(painter, ~i, static_cast<float>(age - static_cast<double>(i) / settings.rate));
  }
}

void ParticleEmitter::DrawParticle(Painter& painter, std::int64_t number, float age) const {
  constexpr float kSwaySpeed = 2;
  // Each frame repeats the same draws, so their order must not depend on age, or a particle would
  // jump.
  RandomGenerator random(RandomGenerator(_seed + static_cast<std::uint64_t>(number)).Next());
  const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
  const float share = age / draw(settings.lifeRange);
  // Written this way round, it also drops the NaN of zero age over zero life.
  if (!(share < 1)) return;

  const float direction = Radians(draw(settings.directionRange));
  const float drag = settings.drag;
  // With drag the distance levels off at speed / drag: 100 and 2 give 50.
  const float travelled =
      draw(settings.speedRange) * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
  Vec2 position = Vec2{random.Value() - 0.5f, random.Value() - 0.5f} * settings.area;
  position += Vec2{std::cos(direction), std::sin(direction)} * travelled;
  position += settings.gravity * (age * age / 2);
  position.x += settings.sway * std::sin(kSwaySpeed * age + draw({0, 2 * kPi}));

  const float spin = draw(settings.spinRange);
  const float angle = spin == 0 ? 0 : draw({0, 360}) + spin * age;
  const float size = draw(settings.sizeRange) * Lerp(1.0f, settings.endSize, share);
  Color color = Lerp(settings.color, settings.endColor, share);
  if (settings.fadeIn > 0) color.a *= std::min(1.0f, share / settings.fadeIn);
  if (settings.fadeOut > 0) color.a *= std::min(1.0f, (1 - share) / settings.fadeOut);

  const Sprite& sprite = settings.sprites[random.Next() % settings.sprites.size()];
  painter.DrawSprite(sprite, color, Affine::From(position, angle, Vec2{size}));
}

}  // namespace ember
