#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace ember {

// Turns the mix down just as far as it must so as not to clip, and gently up again.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  // `samples` are left and right in turn. A change of `volume` is glided to, so it does not click.
  void Process(std::span<float> samples, float volume) {
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
      const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
      _peak = std::max({peak, _peak * kRelease, kCeiling});
      _volume += std::clamp(volume - _volume, -kGlide, kGlide);
      const float gain = _volume * kCeiling / _peak;
      samples[i] *= gain;
      samples[i + 1] *= gain;
    }
  }

 private:
  // For each sample: the volume comes back by 6 dB in about 0.3 s, and glides for at most 10 ms.
  static constexpr float kRelease = 0.99995f;
  static constexpr float kGlide = 1.0f / 441;

  float _peak = kCeiling;
  float _volume = 0;
};

}  // namespace ember
