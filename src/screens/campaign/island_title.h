#pragma once

#include <string>
#include <vector>

#include "platform/ui/text.h"

namespace ember {

// Names the island in the middle of the map's view, in a heading that stays in its place while the
// map scrolls beneath it, so that the name never slides under the buttons over the map.
class IslandTitle final : public Component {
 public:
  struct Island {
    float middle;  // Across the map, as its content lays it out.
    std::string key;
  };

  Ref<Rect> content;  // The scrolled map.
  Ref<Text> title;
  std::vector<Island> islands;

 private:
  void Start() override { Update(); }
  void Update() override;
};

}  // namespace ember
