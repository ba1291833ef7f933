#pragma once

#include <map>
#include <string_view>

#include "platform/audio/sound.h"
#include "platform/core/core.h"
#include "platform/graphics/visual.h"

namespace ember {

// What a hint does once it has been made.
class IBubble {
 public:
  virtual ~IBubble() = default;
  virtual void Start(GameObject& owner) = 0;
  // `immediate` if the player has stepped straight onto another hint's cell.
  virtual void DestroyObj(bool immediate) = 0;
};

// The library's record of one hint.
class Bubble final : public Component {
 public:
  int ID = 0;
  bool Repeat = false;  // At every entry of its cell, rather than once a run.
  Template BubbleObj;   // Carries an `IBubble`.
  bool CharVisited = false;
};

// The library of hints, one to a child. It lives for the whole run.
class BubbleResourceContainer final : public Component {
 public:
  // Empty for an unknown id.
  Ref<Bubble> FindByID(int id) const;

 private:
  void OnCreate() override;

  std::map<int, Ref<Bubble>> _bubbles;
};

// Shows the hint of the cell that the player stands on.
class BubbleContainer final : public Component {
 public:
  using Cell = std::pair<int, int>;  // The column, and minus the row.

  void LoadBubbles(std::string_view resource);
  // Each line is a cell, an id and a repeat flag. Reading stops at the first that is not.
  void ReadBubbles(std::string_view text);
  void CreateBubble(Bubble& bubble);

  std::map<Cell, Ref<Bubble>> Bubbles;
  Vec2i CurrentPlayerPosition{0};

 private:
  static constexpr int kNone = -1;

  void Start() override;
  void Update() override;
  void CloseLast(bool immediate);

  Ref<GameObject> _char;
  Ref<GameObject> _lastActiveBubble;
  int _lastActiveBubbleID = kNone;
  Vec3 _bubblePos{0.2f, 1.8f, 0};
};

// A speech bubble over the player, which lingers a little after they have moved on.
class BubbleAnim final : public Visual, public IBubble {
 public:
  void Start(GameObject& owner) override;
  void DestroyObj(bool immediate) override { DestroyBubble(immediate); }
  void DestroyBubble(bool now);
  void Confine(Placement& placement) override;

  float Interval = 0;
  int drawOrder = 0;
  Sound openClip;

 private:
  using Component::Start;
  Routine Close(bool now);

  bool _started = false;
};

}  // namespace ember
