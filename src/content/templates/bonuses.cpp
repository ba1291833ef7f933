/*
 * Builds the bonuses that lie on the field and the table that bonus blocks drop them from.
 * AddBonus gives them a common tag, trigger, figure and pickup sound; InstantBonus and
 * AddLastingBonus build on it for effects that act at once and for those that wear off. The type
 * of bonus is a template argument, so the helpers return the real component for the caller to
 * finish.
 */
#include "content/templates/bonuses.h"

#include "content/templates/field_parts.h"
#include "content/tuning.h"
#include "game_state/tags.h"
#include "level_play/bonuses/immortality.h"
#include "level_play/bonuses/shield.h"
#include "level_play/field/event_sounds.h"
#include "platform/animation/figure.h"

namespace ember {
namespace {

constexpr float kPickupSide = 0.5f;
constexpr float kPickupEffectTime = 1;

template <class Bonus>
Bonus& AddBonus(GameObject& object, std::string_view figure, std::string_view sound) {
  object.SetTag(Tags::BONUS);
  AddTrigger(object, kPickupSide);
  AddFigure(object, fmt::format("field/bonus_{}", figure));
  object.Add<PickUpSound>(Sound(fmt::format("effects/{}", sound)));
  return object.Add<Bonus>();
}

// The one name yields the rest. "fire" becomes the template "fire bonus", the figure
// "field/bonus_fire", the sound "effects/pickup_fire" and the effect "pickup_fire".
template <class Bonus>
Template InstantBonus(std::string name) {
  // The name is captured by copy, because the function is kept in the template after this call has
  // returned.
  return {name + " bonus", [name](GameObject& object) {
            const std::string pickup = "pickup_" + name;
            AddBonus<Bonus>(object, name, pickup).effect =
                EffectTemplate(pickup, kPickupEffectTime);
          }};
}

// Lasting bonuses share the sounds for switching on and off; only the loop and the fading differ.
// The figure and the sounds are named apart because immortality uses "immortality" for one and
// "immortal" for the other.
template <class Bonus>
Bonus& AddLastingBonus(GameObject& object, std::string_view figure, std::string_view sounds) {
  auto& bonus = AddBonus<Bonus>(object, figure, "shield_on");
  bonus.activeSound = Sound(fmt::format("effects/{}_loop", sounds));
  bonus.fadingSound = Sound(fmt::format("effects/{}_fading", sounds));
  object.Add<TempBonusSound>().deactivation = Sound("effects/shield_off");
  return bonus;
}

void BuildShieldEffect(GameObject& object) {
  AddFigure(object, "effects/shield");
  auto& colors = object.Add<SpriteColorSwitcher>();
  colors.Colors = {Color::Hex(0xff5a4a), Color::Hex(0xffd23f), Color::Hex(0xffffff)};
  // Only sprites on objects named "tinted" change colour. The figure must be added first, or there
  // would be none to find.
  for (const Ref<SpriteRenderer>& sprite : object.GetAllInChildren<SpriteRenderer>()) {
    if (sprite->Object().Name() == "tinted") colors.Sprites.push_back(sprite);
  }
}

}  // namespace

Template BombBonusTemplate() { return InstantBonus<BombCountBonus>("bomb"); }
Template FireBonusTemplate() { return InstantBonus<BombPowerBonus>("fire"); }
Template SpeedBonusTemplate() { return InstantBonus<SpeedBonus>("speed"); }
Template CoinsBonusTemplate() { return InstantBonus<PurseBonus>("coins"); }

Template ShieldTemplate() {
  return {"shield bonus", [](GameObject& object) {
            auto& shield = AddLastingBonus<ShieldBonus>(object, "shield", "shield");
            shield.effect = {"shield", BuildShieldEffect};
            shield.StartState = ShieldBonus::State::ShieldRed;
            shield.shieldDisableInterval = Tuning("field/shield").Float("fadeTime");
          }};
}

Template ImmortalityTemplate() {
  return {"immortality bonus", [](GameObject& object) {
            AddLastingBonus<ImmortalityBonus>(object, "immortality", "immortal").effect =
                EffectTemplate("immortality");
          }};
}

// Looks and sounds on the field like the plain one; the component and the effect differ. It has no
// row in BonusTable.
Template PremiumImmortalityTemplate() {
  return {"premium immortality bonus", [](GameObject& object) {
            AddLastingBonus<ImmortalityBonusPremium>(object, "immortality", "immortal").effect =
                EffectTemplate("immortality_premium");
          }};
}

std::vector<BonusData> BonusTable() {
  const Tuning percent("field/bonusPercent");
  // The name is also the key of the drop chance, so a new row needs an entry of that name under
  // "field/bonusPercent".
  const auto row = [&](std::string name, Template bonus) {
    return BonusData{name, percent.Int(name), std::move(bonus)};
  };
  // Coins come second, because that row never drops in a match.
  return {row("bomb", BombBonusTemplate()), row("coins", CoinsBonusTemplate()),
          row("fire", FireBonusTemplate()), row("speed", SpeedBonusTemplate()),
          row("shield", ShieldTemplate()),  row("immortality", ImmortalityTemplate())};
}

}  // namespace ember
