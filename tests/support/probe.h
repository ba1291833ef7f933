#pragma once

#include <functional>
#include <string>

#include "platform/physics/collider.h"

namespace ember {

// A component that tells a test of every callback it gets.
class Probe final : public Component {
 public:
  explicit Probe(std::function<void(const std::string&)> hear = [](const auto&) {})
      : _hear(std::move(hear)) {}

 private:
  void OnCreate() override { _hear("create"); }
  void Start() override { _hear("start"); }
  void FixedUpdate() override { _hear("step"); }
  void OnTriggerEnter(Collider& other) override { _hear("enter " + other.Object().Name()); }
  void OnTriggerExit(Collider& other) override { _hear("exit " + other.Object().Name()); }
  void Update() override { _hear("update"); }
  void LateUpdate() override { _hear("late"); }
  void OnDestroy() override { _hear("destroy"); }

  std::function<void(const std::string&)> _hear;
};

}  // namespace ember
