/*
 * Describes fire, the laid bomb, the rain bomb and the TNT block as templates, each a name with a
 * function that fills in an object. The bombs and the TNT hold a fire template for their explosion
 * and a blast template for what follows it. Tuning values are read inside the build functions, not
 * when a template is made.
 */
#include "content/templates/bombs.h"

#include "content/templates/field_parts.h"
#include "content/tuning.h"
#include "game_state/catalogue/levels.h"
#include "game_state/tags.h"
#include "level_play/blocks/block.h"
#include "level_play/bombs/bomb.h"
#include "level_play/bombs/fire.h"
#include "level_play/field/effects.h"
#include "level_play/field/event_sounds.h"
#include "level_play/field/level_camera.h"
#include "level_play/field/level_skins.h"
#include "level_play/navigation/environment.h"
#include "level_play/navigation/nav_object.h"
#include "platform/animation/figure.h"

namespace ember {
namespace {

// With a character's body this makes one cell and a hair: fire hurts whoever's nearest cell burns,
// and there is no safe seam between two burning cells.
constexpr float kFireSide = 0.604f;
// Handed to DestroyAfter, so it must be long enough for the blast figure to play out.
constexpr float kTntBlastTime = 1.5f;

// Shared by laid bombs and rain bombs, so the shake under "field/bomb" applies to both. Unlike the
// TNT blast, it is given no DestroyAfter here.
Template BombBlast() {
  return {"blast", [](GameObject& object) {
            AddFigure(object.AddChild("scorch"), "effects/scorch");
            AddFigure(object.AddChild("flash"), "effects/blast");
            object.Add<ShakesCamera>(Tuning("field/bomb").Float("shake"));
          }};
}

Template TntBlast() {
  return {"tnt blast", [](GameObject& object) {
            AddFigure(object, "effects/tnt_blast");
            object.Add<ShakesCamera>(Tuning("field/tnt").Float("shake"));
            object.Add<DestroyAfter>(kTntBlastTime);
          }};
}

// Only the fuse is tuned here. The size of the explosion is not set, as it is for rain bombs and
// TNT.
void BuildBomb(GameObject& object) {
  MakeSolid(object, Tags::BOMB);
  AddFigure(object, "field/bomb");
  object.Add<AppearSound>(Sound("effects/bomb_place"));
  object.Add<CheckObstacles>();
  object.Add<BombDestructable>();
  auto& bomb = object.Add<BombExplosion>();
  bomb.ExplosionInterval = Tuning("field/bomb").Float("fuse");
  bomb.ExplosionPref = FireTemplate();
  bomb.BombAfterExplosionEff = BombBlast();
  bomb.BombExplosionAudio = Sound("effects/bomb_explosion");
}

void BuildRainBomb(GameObject& object) {
  // Until it has landed there is nothing to run into or to set off.
  GameObject& landed = object.AddChild("bomb");
  // Switched off before the body and the figure are added, while the fuse and the obstacle check
  // sit on the parent, which stays active.
  landed.SetActive(false);
  MakeSolid(landed, Tags::BOMB);
  AddFigure(landed, "field/rain_bomb");
  landed.Add<ApocalypseBombDestructable>();

  const Tuning tuning("field/rainBomb");
  object.Add<CheckObstacles>();
  auto& bomb = object.Add<ApocalypseBombExplosion>();
  bomb.Bomb = landed;
  bomb.ExplosionInterval = tuning.Float("fuse");
  bomb.ExplosionSize = tuning.Int("fire");
  bomb.ExplosionEff = FireTemplate();
  bomb.AfterExplosionEff = BombBlast();
  bomb.SpawnEff = EffectTemplate("rain_warning", 0, Sound("effects/rain_warning"));
  bomb.BombExplosionAudio = Sound("effects/bomb_explosion");
}

void BuildTnt(GameObject& object) {
  MakeSolid(object, Tags::BLOCK_DESTRUCTABLE);
  object.Add<SpriteRenderer>();
  // One skin component for each style, all on the same object. The renderer above gets no sprite
  // here; the skins carry them.
  for (const std::string_view style : kStyleNames) {
    auto& skin = object.Add<BlockSkin>();
    skin.skinName = style;
    skin.sprite = TileSprite(style, "tnt");
  }
  // The penalty comes from "field/block", not "field/tnt", so a change to that entry reaches TNT
  // as well.
  object.Add<NavObject>(NavLayers::kBlocks, Tuning("field/block").Float("penalty"));
  object.Add<CheckObstacles>();
  auto& tnt = object.Add<BlockTNT>();
  tnt.ExplosionSize = Tuning("field/tnt").Int("fire");
  tnt.ExplosionPref = FireTemplate();
  tnt.AfterExpleff = TntBlast();
  tnt.BombExplosionAudio = Sound("effects/tnt_explosion");
}

}  // namespace

// Fire is a trigger, not a solid body, so it can overlap what it burns. The builders above take a
// fresh template from here for each object they fill in.
Template FireTemplate() {
  return {"fire", [](GameObject& object) {
            object.SetTag(Tags::FIRE);
            AddTrigger(object, kFireSide);
            AddFigure(object, "field/fire");
            object.Add<FireLine>();
          }};
}

Template BombTemplate() { return {"bomb", BuildBomb}; }
Template RainBombTemplate() { return {"rain bomb", BuildRainBomb}; }
Template TntTemplate() { return {"tnt", BuildTnt}; }

}  // namespace ember
