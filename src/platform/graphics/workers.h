#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace ember {

// A few threads of its own that do one kind of job. What they make is taken on the thread that
// hands the jobs in, one result at a time as each is ready, so that few are held at once.
template <class Job, class Result>
class Workers {
 public:
  using Clock = std::chrono::steady_clock;
  using Work = Result (*)(const Job&);
  // A job as it was handed in, with what came of it: a result or what went wrong.
  struct Done {
    Job job;
    std::optional<Result> result;
    std::exception_ptr failure;
  };

  Workers(Work work, size_t threads) : _work(work), _most(threads) {}
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  // Waits for the jobs being worked on; those still queued are dropped.
  ~Workers() {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _wake.notify_all();
    _threads.clear();
  }

  void Hand(Job job) {
    {
      const std::scoped_lock lock(_mutex);
      _queued.push_back(std::move(job));
      ++_unfinished;
    }
    if (_threads.size() < _most) _threads.emplace_back([this] { Serve(); });
    _wake.notify_one();
  }

  // Queued, worked on, or done and not yet taken.
  size_t Unfinished() const {
    const std::scoped_lock lock(_mutex);
    return _unfinished;
  }

  // The next job done, waited for until `until`; nothing if none is done by then.
  std::optional<Done> Take(Clock::time_point until = Clock::time_point::max()) {
    std::unique_lock lock(_mutex);
    const auto ready = [this] { return !_done.empty(); };
    if (until == Clock::time_point::max()) {
      if (_unfinished == 0) return std::nullopt;
      _ready.wait(lock, ready);
    } else if (!_ready.wait_until(lock, until, ready)) {
      return std::nullopt;
    }
    Done done = std::move(_done.front());
    _done.pop_front();
    --_unfinished;
    return done;
  }

 private:
  void Serve() {
    std::unique_lock lock(_mutex);
    while (true) {
      _wake.wait(lock, [this] { return _stopping || !_queued.empty(); });
      if (_stopping) return;
      Done done{std::move(_queued.front()), std::nullopt, nullptr};
      _queued.pop_front();
      lock.unlock();
      try {
        done.result = _work(done.job);
      } catch (...) {
        done.failure = std::current_exception();
      }
      lock.lock();
      _done.push_back(std::move(done));
      _ready.notify_one();
    }
  }

  const Work _work;
  const size_t _most;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _ready;
  std::deque<Job> _queued;
  std::deque<Done> _done;
  size_t _unfinished = 0;
  bool _stopping = false;
  // Last, so that they stop before anything that they use goes.
  std::vector<std::jthread> _threads;
};

}  // namespace ember
