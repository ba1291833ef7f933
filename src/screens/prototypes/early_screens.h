#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/core.h"
#include "platform/ui/text.h"

// Components of early screens, which scenes may still carry; nothing refers to them.
namespace ember {

inline constexpr std::string_view kCharNumKey = "char_num";  // A mount within its kind.
inline constexpr std::string_view kRiderKey = "rider";
inline constexpr std::string_view kSpeedKey = "speed";

// The old chooser of a mount and a rider: it shows the chosen mount at its place, and buttons step
// through the kinds, the mounts of a kind and the riders.
class del_character final : public Component {
 public:
  enum Kind { kDino, kWolf, kMushroom };

  // Buttons; the misspelt ones are named as the scenes bind them.
  void left_character();
  void righr_character();
  void left();
  void righr();
  void left_rider();
  void right_rider();

  std::vector<Template> dino, wolf, mushroom;
  std::vector<std::string> pers;  // The kinds' names.
  std::vector<std::string> rider_text;
  Ref<Text> num_character;
  Ref<Text> num_rider_text;
  int num_rider = 0;  // The highest rider index.
  float scale = 1;

 private:
  void Start() override;

  // Shows the saved mount at this object; a saved index that no mount has shows none.
  void Spawn() const;
  void Replace(std::string_view key, int value) const;
  static void Show(const Ref<Text>& text, const std::vector<std::string>& names, int index);
};

// The old speed setting screen: a speed from 2 to 4.
class setting final : public Component {
 public:
  static constexpr int kSlowest = 2, kFastest = 4;

  void setting_speed_plus();
  void setting_speed_minus();
  void menu();

  Ref<Text> text_speed;
  int speed = 3;

 private:
  void Set(int value);
};

// These two do nothing.
class example final : public Component {};

class button_lvl final : public Component {
 public:
  int id_lvl = 0;
};

}  // namespace ember
