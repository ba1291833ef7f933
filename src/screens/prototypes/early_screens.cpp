/*
 * Steps through saved choices and shows the result. For del_character the kind, the mount within
 * it and the rider are saved as three indices, read afresh at each click. Replace writes the
 * changed index and rebuilds the mount on display. The kind's key is shared with SnapScrolling,
 * which writes it as well. The speed in setting is held in a field and saved at each step.
 */
#include "screens/prototypes/early_screens.h"

#include "game_state/saved/scrambled_prefs.h"
#include "game_state/startup/scenes.h"
#include "game_state/tags.h"
#include "screens/prototypes/snap_scrolling.h"

namespace ember {
namespace {

int Saved(std::string_view key) { return ScrambledPrefs::GetInt(key); }

}  // namespace

void del_character::Start() {
  Show(num_character, pers, Saved(kCharacterNumKey));
  Show(num_rider_text, rider_text, Saved(kRiderKey));
  Spawn();
}

void del_character::left_character() {
  const int n = Saved(kCharacterNumKey);
  if (n < 1) return;
  Show(num_character, pers, n - 1);
  Replace(kCharacterNumKey, n - 1);
}

void del_character::righr_character() {
  const int n = Saved(kCharacterNumKey);
  // Kinds run from 0 to 2, so a step up is allowed from 0 and 1 only.
  if (n > 1) return;
  Show(num_character, pers, n + 1);
  Replace(kCharacterNumKey, n + 1);
}

void del_character::left() {
  const int m = Saved(kCharNumKey);
  if (m > 0) Replace(kCharNumKey, m - 1);
}

void del_character::righr() {
  const int m = Saved(kCharNumKey);
  // Goes up to 2 however many mounts the kind has. Spawn shows nothing for an index that the kind
  // lacks.
  if (m <= 1) Replace(kCharNumKey, m + 1);
}

void del_character::left_rider() {
  const int r = Saved(kRiderKey);
  if (r == 0) return;
  Replace(kRiderKey, r - 1);
  Show(num_rider_text, rider_text, r - 1);
}

void del_character::right_rider() {
  const int r = Saved(kRiderKey);
  if (r == num_rider) return;
  Replace(kRiderKey, r + 1);
  Show(num_rider_text, rider_text, r + 1);
}

void del_character::Replace(std::string_view key, int value) const {
  // The old mount is looked up by tag, so it has to go before Spawn adds another that the search
  // might find. The index is saved before Spawn too, because Spawn reads it back.
  Destroy(FindWithTag(Tags::CHARACTER));
  ScrambledPrefs::SetInt(key, value);
  Spawn();
}

void del_character::Spawn() const {
  // The order must match Kind, since the saved number picks the entry: 1 gives wolf.
  const std::vector<Template>* kinds[]{&dino, &wolf, &mushroom};
  const int kind = Saved(kCharacterNumKey);
  if (kind < kDino || kind > kMushroom) return;
  const std::vector<Template>& mounts = *kinds[kind];
  const int index = Saved(kCharNumKey);
  if (index < 0 || index >= static_cast<int>(mounts.size())) return;
  Instantiate(mounts[static_cast<size_t>(index)], Position()).SetLocalScale(scale);
}

void del_character::Show(const Ref<Text>& text, const std::vector<std::string>& names, int index) {
  if (text && index >= 0 && index < static_cast<int>(names.size())) {
    text->SetValue(names[static_cast<size_t>(index)]);
  }
}

void setting::setting_speed_plus() {
  if (speed != kFastest) Set(speed + 1);
}

void setting::setting_speed_minus() {
  if (speed != kSlowest) Set(speed - 1);
}

void setting::menu() { LoadScene(Scenes::MENU); }

// Keeps the field, the label and the saved value in step.
void setting::Set(int value) {
  speed = value;
  if (text_speed) text_speed->SetNumber(speed);
  ScrambledPrefs::SetInt(kSpeedKey, speed);
}

}  // namespace ember
