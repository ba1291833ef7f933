#pragma once

#include <array>
#include <vector>

#include "platform/core/core.h"

namespace ember {

// Lets a new player choose one of three mounts as a gift.
class FirstMountSelectionController final : public Component {
 public:
  static constexpr std::array kStarterMounts{0, 3, 6};

  void ChooseMount(size_t id);
  void DeselectAll();
  void ApplySelection();

  std::vector<Ref<GameObject>> InitMounts;
  std::vector<Ref<GameObject>> SelectionIcons;
  size_t CurrentSelectionID = 0;

 private:
  void Start() override { ChooseMount(1); }
};

}  // namespace ember
