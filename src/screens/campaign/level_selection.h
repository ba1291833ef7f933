#pragma once

#include <string>
#include <vector>

#include "game_state/catalogue/levels.h"
#include "platform/ui/rect.h"

namespace ember {

class level_selection;

enum class LevelState { Available, Completed, Unavailable };

// The button of one level on the map.
class LevelIcon final : public Component {
 public:
  LevelState State() const { return _state; }
  void SetState(LevelState state);
  void DisableIcons();
  void Run();

  std::string levelName;
  Ref<LevelInfo> info;  // Found by that name.
  Ref<GameObject> completed;
  Ref<GameObject> available;
  Ref<GameObject> unavailable;

 private:
  void OnCreate() override;
  void Start() override;

  Ref<level_selection> selector;
  LevelState _state = LevelState::Unavailable;
};

// The campaign's map, which grows by a region when the last level of the one before is won.
class level_selection final : public Component {
 public:
  // How far the map was scrolled when it was last seen.
  static inline PerBoot<float> CurrentContentPosition;

  // Goes to the level by way of the mount screen.
  void Run(Ref<LevelInfo> level);
  void ExpandMap(const LevelIcon& level);
  void menu();
  // Straight into the current level.
  void play();

  Ref<Rect> Content;
  std::vector<Ref<LevelIcon>> levels;  // Left empty, all of the scene.

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override { CurrentContentPosition = Content->position.x; }
};

}  // namespace ember
