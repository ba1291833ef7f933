#pragma once

#include "enemies_ai/captives/captive.h"

namespace ember {

// One line of a path script, ready to be carried out.
class ICaptivePathCommand {
 public:
  virtual ~ICaptivePathCommand() = default;
  virtual Routine Apply(Ref<Captive> captive) = 0;
};

// Recognises one kind of line.
class ICaptivePathParser {
 public:
  virtual ~ICaptivePathParser() = default;
  // Null for a line of another kind.
  virtual std::unique_ptr<ICaptivePathCommand> Parse(std::string_view line) const = 0;
};

// Walks `Distance` world units, as soon as the cage is open and the way is free.
class MoveCaptiveCommand final : public ICaptivePathCommand {
 public:
  MoveCaptiveCommand(ViewDirection direction, float distance)
      : Direction(direction), Distance(distance) {}

  Routine Apply(Ref<Captive> captive) override;
  std::string ToString() const;

  const ViewDirection Direction;
  const float Distance;
};

// Reads a direction in English or Russian and a distance: "right  3" (two spaces), "вправо на 3".
class MoveCaptiveParser final : public ICaptivePathParser {
 public:
  std::unique_ptr<ICaptivePathCommand> Parse(std::string_view line) const override;
};

namespace CaptivePathUtils {

// The command of the first parser that knows the line; null if none does.
std::unique_ptr<ICaptivePathCommand> Parse(std::string_view line);

}  // namespace CaptivePathUtils

// Leads its captive through a path script, reading each line when its turn comes.
class CaptiveFollowPath final : public Component {
 public:
  // Loads and runs the script named by `resource`.
  void Apply();
  Routine Execute(std::string script);

  std::string resource;
};

// Starts the current level's path script.
class CaptivePathLoader final : public Component {
  void Start() override;
};

}  // namespace ember
