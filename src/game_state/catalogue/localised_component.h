#pragma once

#include <string>

#include "platform/core/core.h"

namespace ember {

// Keeps a text of its object in the current language for as long as it is enabled.
class LocalisedComponent : public Component {
 protected:
  virtual void UpdateComponentValue() = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ember
