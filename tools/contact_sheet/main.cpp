// Draws sprites and figures side by side with the game's own renderer; see docs/art.md.

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/animation/figure.h"
#include "platform/app/platform.h"
#include "platform/core/core.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/display.h"
#include "platform/graphics/snapshot.h"

namespace ember {
namespace {

struct Options {
  std::string output;
  std::vector<std::string> items;
  std::vector<float> times{0};
  std::vector<std::string> show;
  std::vector<std::string> hide;
  std::vector<int> cell{192, 192};
  float zoom = 1;
  int columns = 8;
  bool fit = false;
  std::string background = "98d765";
};

void Switch(GameObject& object, const std::vector<std::string>& parts, bool active) {
  for (const std::string& part : parts) {
    if (const auto found = object.Find(part)) found->SetActive(active);
  }
}

// An item is a sprite, or "figure@clip"; "figure@" leaves the choice of clip to the figure.
void Show(GameObject& object, const std::string& item, const Options& options) {
  const size_t at = item.find('@');
  if (at != std::string::npos) {
    AddFigure(object, item.substr(0, at));
    Switch(object, options.hide, false);
    Switch(object, options.show, true);
    if (at + 1 < item.size()) object.Get<Animator>()->Play(item.substr(at + 1));
    return;
  }
  auto& renderer = object.Add<SpriteRenderer>(Sprite(item));
  if (!options.fit) return;
  const Box view = renderer.sprite.GetShape().view;
  const Vec2 room = Vec2{options.cell[0], options.cell[1]} / options.zoom / view.Size();
  renderer.offset = -view.Centre();
  object.SetLocalScale(std::min(room.x, room.y));
}

Picture DrawCell(const std::string& item, float time, const Options& options) {
  Engine engine;
  ProvidePlatform(engine, {options.cell[0], options.cell[1]});
  auto& camera = CreateObject("camera").Add<Camera>();
  camera.background =
      Color::Hex(static_cast<std::uint32_t>(std::stoul(options.background, nullptr, 16)));
  camera.viewHeight =
      Use<Display>().PixelsPerLayoutUnit() * kLayoutSize.y / (options.zoom * kArtPerWorldUnit);
  Show(CreateObject("item"), item, options);
  // The clip that was asked for is shown whatever the state machine would make of it.
  const bool named = item.find('@') + 1 < item.size();
  for (const auto& animator : FindAllOfType<Animator>()) {
    if (named && !animator->Object().Parent()) animator->followsTransitions = false;
  }
  for (int i = 0; i < RoundToInt(time / Time::kStep); ++i) engine.RunFrame(Time::kStep);
  return Snapshotter().Take();
}

int Run(const Options& options) {
  const Vec2i cell{options.cell[0], options.cell[1]};
  const int count = static_cast<int>(options.items.size() * options.times.size());
  const int columns = std::min(count, options.columns);
  Picture sheet(cell * Vec2i{columns, (count + columns - 1) / columns});
  int index = 0;
  for (const std::string& item : options.items) {
    for (const float time : options.times) {
      const Picture picture = DrawCell(item, time, options);
      const Vec2i corner = cell * Vec2i{index % columns, index / columns};
      for (int y = 0; y < cell.y; ++y) {
        std::copy_n(&picture.At(0, y), cell.x, &sheet.At(corner.x, corner.y + y));
      }
      ++index;
    }
  }
  if (!sheet.SavePng(options.output)) throw std::runtime_error("cannot write " + options.output);
  return 0;
}

int Main(int argc, char** argv) {
  Options options;
  CLI::App app("Draws sprites and figures side by side");
  app.add_option("output", options.output, "The PNG file to write")->required();
  app.add_option("items", options.items, "Sprites, and figures as NAME@ or NAME@CLIP")->required();
  app.add_option("--times", options.times, "Seconds at which to show each item")->delimiter(',');
  app.add_option("--show", options.show, "Parts to activate")->delimiter(',');
  app.add_option("--hide", options.hide, "Parts to deactivate")->delimiter(',');
  app.add_option("--cell", options.cell, "WIDTHxHEIGHT in pixels")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::PositiveNumber);
  app.add_option("--zoom", options.zoom, "Pixels to an art unit")->check(CLI::PositiveNumber);
  app.add_option("--columns", options.columns)->check(CLI::PositiveNumber);
  app.add_flag("--fit", options.fit, "Centre each sprite and fill its cell with it");
  app.add_option("--background", options.background, "RRGGBB");
  CLI11_PARSE(app, argc, argv);
  return Run(options);
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  try {
    return ember::Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
