/*
 * Templates for what the field is made of: floor, walls, blocks, thorns, switches and gates.
 * `AddBlock` holds what both sorts of block share, and `AddTiered` what switches and gates share.
 * Floors, walls and blocks are made for one style, while thorns, switches and gates carry the
 * sprites of every style with them. A switch and its gates know each other only by the tag from
 * `SwitchTag`.
 */
#include "content/templates/tiles.h"

#include "content/templates/bombs.h"
#include "content/templates/bonuses.h"
#include "content/templates/field_parts.h"
#include "content/tuning.h"
#include "game_state/catalogue/levels.h"
#include "game_state/tags.h"
#include "level_play/blocks/switches.h"
#include "level_play/blocks/thorns.h"
#include "level_play/field/effects.h"
#include "level_play/field/level_skins.h"
#include "level_play/navigation/environment.h"
#include "level_play/navigation/nav_object.h"
#include "platform/animation/figure.h"
#include "platform/graphics/display.h"

namespace ember {
namespace {

constexpr float kDebrisTime = 1;
constexpr float kPuffTime = 0.6f;
constexpr float kSwitchSide = 0.5f;

// How far below the cell's centre an emblem sits, in art units.
constexpr float kMarkOnGate = -26;
constexpr float kMarkOnSwitch = -14;
constexpr float kMarkLowered = 4;

// Returns the `box_destroy` so that the caller can say what the block leaves behind. Every style
// needs a figure of its own for the debris, "effects/debris_" and the style's name.
box_destroy& AddBlock(GameObject& object, const std::string& style, std::string_view drawing) {
  MakeSolid(object, Tags::BLOCK_DESTRUCTABLE);
  object.Add<SpriteRenderer>(TileSprite(style, drawing));
  // The cost comes from tuning, unlike that of a gate, which gets `ImpassablePenalty`.
  object.Add<NavObject>(NavLayers::kBlocks, Tuning("field/block").Float("penalty"));
  object.Add<Destructable>();
  object.Add<BreakEffect>(
      EffectTemplate("debris_" + style, kDebrisTime, Sound("effects/block_break")));
  return object.Add<box_destroy>();
}

void BuildThorns(GameObject& object) {
  const Tuning tuning("field/thorns");
  object.SetTag(Tags::DANGER_BLOCK);
  // The whole cell, but as a trigger: thorns do not stand in the way as a block does.
  AddTrigger(object, 1);
  AddFigure(object, "field/thorns");
  for (const std::string_view style : kStyleNames) {
    // One component for each style, all pointing at the same two renderers. The figure must be
    // there already, since "grown" and "burnt" are parts of it.
    auto& skin = object.Add<DangerBlockSkin>();
    skin.skinName = style;
    skin.Active = TileSprite(style, "thorns");
    skin.Destroyed = TileSprite(style, "thorns_burnt");
    skin.ActiveSR = object.Find("grown")->Get<SpriteRenderer>();
    skin.DestroyedSR = object.Find("burnt")->Get<SpriteRenderer>();
  }
  object.Add<DangerBlockNavObject>(NavLayers::kBlocks, tuning.Float("penalty"));
  auto& thorns = object.Add<dangerblock>();
  thorns.animator = object.Get<Animator>();
  thorns.interval = tuning.Float("burntTime");
  thorns.slowerAdd = tuning.Float("crawlSpeed");
  thorns.burnSound = Sound("effects/thorns_burn");
}

// The tag of a switch and the name that a gate listens for must be the same string: 'b' gives
// "switch_b" for both.
std::string SwitchTag(char emblem) { return fmt::format("switch_{}", emblem); }

// `Kind` must have the fields `Tier1` to `Tier3`, `mark` and `markDown`. For "gate" each pair
// holds the drawings "gate_up" and "gate_down" of one style.
template <class Kind>
Kind& AddTiered(GameObject& object, std::string_view drawing, char emblem, float markHeight) {
  const auto pairOf = [drawing](std::string_view style) {
    return TieredSprites::Pair{TileSprite(style, fmt::format("{}_up", drawing)),
                               TileSprite(style, fmt::format("{}_down", drawing))};
  };
  // Left without a sprite here; the pairs below hold the candidates.
  object.Add<SpriteRenderer>();
  auto& tiered = object.Add<Kind>();
  tiered.Tier1 = pairOf(kStyleNames[0]);
  tiered.Tier2 = pairOf(kStyleNames[1]);
  tiered.Tier3 = pairOf(kStyleNames[2]);

  GameObject& mark = object.AddChild("mark");
  // The emblem is a child with its own renderer, so it can move apart from the drawing beneath it.
  mark.Add<SpriteRenderer>(Sprite(fmt::format("field/marks#{}", emblem)));
  mark.SetLocalPosition({ArtToWorld({0, markHeight}), 0});
  tiered.mark = mark;
  tiered.markDown = {ArtToWorld({0, kMarkLowered}), 0};
  return tiered;
}

}  // namespace

Template FloorTemplate(std::string style, std::string drawing) {
  // The sprite is made once, with the template, and each object gets a copy.
  return {drawing, [sprite = TileSprite(style, drawing)](GameObject& object) {
            object.Add<SpriteRenderer>(sprite, FieldOrder::kFloor);
          }};
}

Template WallTemplate(std::string style, std::string drawing) {
  return {drawing, [sprite = TileSprite(style, drawing)](GameObject& object) {
            // Solid like a block but with another tag, and marked `Indestructable` where a block
            // is `Destructable`.
            MakeSolid(object, Tags::LET);
            object.Add<SpriteRenderer>(sprite);
            object.Add<Indestructable>();
          }};
}

Template BlockTemplate(std::string style) {
  return {"block", [style](GameObject& object) {
            box_destroy& block = AddBlock(object, style, "block");
            block.BlockTNTPref = TntTemplate();
            block.ProbabilityToSpawnTNT = Tuning("field/block").Float("tntChance");
          }};
}

Template BonusBlockTemplate(std::string style) {
  // The table is fetched once, when the template is made, and every block built from it gets that
  // same table.
  return {"bonus block", [style, table = BonusTable()](GameObject& object) {
            box_destroy& block = AddBlock(object, style, "bonus_block");
            block.bonus_block = true;
            block.bonus = table;
            // Online it must stay, hidden, until the server has said what it drops.
            object.Get<Destructable>()->DontDestroyAfterHPZero = true;
          }};
}

Template ThornsTemplate() { return {"thorns", BuildThorns}; }

Template SwitchTemplate(char emblem) {
  return {"switch", [emblem](GameObject& object) {
            object.SetTag(SwitchTag(emblem));
            // At -10 it lies above the floor at -20 and below whatever stands at 0.
            object.Add<DrawOrder>(FieldOrder::kFlat);
            AddTrigger(object, kSwitchSide);
            AddTiered<buton>(object, "switch", emblem, kMarkOnSwitch).pressSound =
                Sound("effects/switch_press");
          }};
}

Template GateTemplate(char emblem) {
  return {"gate", [emblem](GameObject& object) {
            MakeSolid(object, Tags::LET);
            object.Add<NavObject>(NavLayers::kBlocks, ImpassablePenalty);
            auto& gate = AddTiered<lift_block>(object, "gate", emblem, kMarkOnGate);
            gate.button_pressed_name = SwitchTag(emblem);
            // Once lowered, a gate is drawn at the same order as a switch, under those who walk
            // over it.
            gate.loweredOrder = FieldOrder::kFlat;
            gate.loweringEffect = EffectTemplate("puff", kPuffTime);
          }};
}

}  // namespace ember
