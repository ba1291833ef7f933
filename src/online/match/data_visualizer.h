#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/core.h"
#include "platform/ui/text.h"

namespace ember {

// A debug overlay on a canvas: named values as lines of text in the top left corner, in the
// order in which they were first shown.
class DataVisualizer final : public Component {
 public:
  static inline Ref<DataVisualizer> Instance;

  // Adds the value, or replaces that of a name already shown.
  void ShowValue(const std::string& name, std::string value);
  // Throws for a name never shown.
  const std::string& operator[](const std::string& name) const;
  // Only for a name already shown; otherwise an error, and nothing is stored.
  void Set(const std::string& name, std::string value);

  bool Show = false;  // Whether the lines are drawn.

 private:
  struct ValueInfo {
    std::string name;
    std::string value;
    Ref<Text> line;
  };

  void OnCreate() override;
  ValueInfo* Find(const std::string& name);
  void Draw(ValueInfo& info, size_t index);

  std::vector<ValueInfo> Data;
};

}  // namespace ember
