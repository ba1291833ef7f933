#pragma once

#include <cstdint>

namespace ember {

// A small generator (SplitMix64) whose draws are the same with every standard library.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

  std::uint64_t Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }

  // From 0 to 1.
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

  float Range(float low, float high) { return low + (high - low) * Value(); }

  // `high` is left out; an empty range gives `low`.
  int Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
  }

 private:
  std::uint64_t _state;
};

// The game's own draws, seeded at boot.
namespace Random {

RandomGenerator& Generator();

inline float Value() { return Generator().Value(); }
inline float Range(float low, float high) { return Generator().Range(low, high); }
inline int Range(int low, int high) { return Generator().Range(low, high); }

}  // namespace Random
}  // namespace ember
