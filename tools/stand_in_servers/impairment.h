#pragma once

#include <map>
#include <vector>

#include "platform/core/random.h"

namespace ember {

// What a bad network does to each datagram, in each direction.
struct Impairment {
  float loss = 0;  // Chances, from 0 to 1.
  float duplication = 0;
  float delay = 0;   // Seconds.
  float jitter = 0;  // Up to this much more delay, which reorders.
};

// One direction of such a network.
template <class T>
class ImpairedLine {
 public:
  explicit ImpairedLine(std::uint64_t seed) : _random(seed) {}

  void Put(const T& item, const Impairment& impairment, double now) {
    if (_random.Value() < impairment.loss) return;
    const int copies = _random.Value() < impairment.duplication ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
      _underWay.emplace(now + impairment.delay + _random.Range(0.0f, impairment.jitter), item);
    }
  }

  std::vector<T> TakeArrived(double now) {
    std::vector<T> arrived;
    while (!_underWay.empty() && _underWay.begin()->first <= now) {
      arrived.push_back(std::move(_underWay.extract(_underWay.begin()).mapped()));
    }
    return arrived;
  }

 private:
  RandomGenerator _random;
  std::multimap<double, T> _underWay;
};

}  // namespace ember
