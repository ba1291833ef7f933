#pragma once

#include "platform/core/core.h"

namespace ember {

// Keeps a component disabled during a pause and enabled otherwise.
class DisableOnPause : public Component {
 public:
  Ref<Component> component;

 private:
  void LateUpdate() override;
};

// Silences the audio source of its own object during a pause.
class DisableAudioSourceOnPause final : public DisableOnPause {
 private:
  void OnCreate() override;
};

}  // namespace ember
