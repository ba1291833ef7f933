#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace ember {

// A drawing by name: "field/bomb" is art/field/bomb.svg, and "field/bomb#fuse" only its group
// with that id. The drawing's (0, 0) is placed at its object. Cheap to copy; nothing is read until
// it is needed.
class Sprite {
 public:
  // What the root element of the file says.
  struct Shape {
    Box view;
    // From data-border="left top right bottom": the edges that keep their size when stretched.
    Vec2 borderMin{0};
    Vec2 borderMax{0};
  };

  Sprite() = default;
  explicit Sprite(std::string_view name);

  explicit operator bool() const { return _entry != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const;
  bool Exists() const;
  const Shape& GetShape() const;

  // An SVG document that holds just this drawing; empty, with an error logged, if there is none.
  std::string Source() const;

  // Every sprite that has been named so far, for checking that they all exist.
  static std::vector<Sprite> AllNamed();

 private:
  struct Entry;
  Entry* _entry = nullptr;

  static auto& Entries();
};

}  // namespace ember
