#pragma once

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/graphics/sprite.h"

namespace ember {

// All that a clip can say about one part at one moment.
struct PartLook {
  Pose pose;
  Sprite frame;
};

PartLook Lerp(const PartLook& from, const PartLook& to, float share);

// One property of one part over time.
struct Track {
  enum class Property { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha, Tint, Frame };
  // How a key is approached from the one before.
  enum class Ease { Smooth, Linear, In, Out, Back, Step };

  struct Key {
    float time = 0;
    float number = 0;
    Color color;
    Sprite frame;
    Ease ease = Ease::Smooth;
  };

  void Apply(float time, PartLook& look) const;

  size_t target = 0;  // Index into `AnimationSet::targets`.
  Property property = Property::X;
  std::vector<Key> keys;  // At least one, by rising time.
};

// A named stretch of animation, and the state that plays it.
struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<std::string> shows;  // Parts that are active only during this clip.
};

// A change of state that happens when all its conditions hold.
struct Transition {
  struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater, Trigger };

    std::string parameter;
    Test test = Test::Equal;
    int value = 0;
  };

  std::vector<size_t> from;
  size_t to = 0;
  std::vector<Condition> conditions;
  bool atEnd = false;  // Only once the clip has played through.
  float blend = 0;
};

// Clips and the state machine over them; shared by every object that plays them.
struct AnimationSet {
  std::vector<std::string> targets;  // Names of parts; the empty one is the animator's own object.
  std::vector<Clip> clips;
  std::vector<Transition> transitions;
  std::string start;  // The clip that plays by itself, if any.
  bool realTime = false;
  // Whose lists of states its transitions answer in "State", by the names that they go by.
  std::vector<std::string> states;
};

}  // namespace ember
