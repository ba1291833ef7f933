#pragma once

#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

#include "platform/core/routine.h"

namespace ember {

// Work that runs on a thread of its own, so that no frame waits for it. A routine waits for it a
// frame at a time:
//
//   Beside decoding([bytes] { return Picture::Decode(bytes, kLargest); });
//   co_await decoding.Finished();
//   const std::optional<Picture> picture = decoding.Result();
//
// Dropped before the work is done, as when its routine is stopped, it waits for the work to end.
template <class T>
class Beside {
 public:
  template <class Work>
  explicit Beside(Work work) : _result(std::async(std::launch::async, std::move(work))) {}

  Routine Finished() const { return WaitFor(&_result); }
  // Once finished; throws what the work threw.
  T Result() { return _result.get(); }

 private:
  static Routine WaitFor(const std::future<T>* result) {
    while (result->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      co_await NextFrame{};
    }
  }

  std::future<T> _result;
};

template <class Work>
Beside(Work) -> Beside<std::invoke_result_t<Work>>;

}  // namespace ember
