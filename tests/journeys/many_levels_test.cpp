#include <cstdlib>
#include <filesystem>

#include "platform/app/window_shots.h"
#include "platform/core/random.h"
#include "platform/graphics/particles.h"
#include "support/child_process.h"
#include "support/journey_test.h"
#include "support/virtual_display.h"

namespace ember {
namespace {

// One of each style first: together their art is more than the atlas's first pages hold.
constexpr const char* kEarlierLevels[] = {"1", "11"};
constexpr const char* kLevel = "21";
constexpr std::uint64_t kFieldSeed = 7;
constexpr Vec2i kLargeScreen{2560, 1440};

// SDL's renderer for a real window, or none for the driver's own pictures.
using RendererName = const char*;

// The display's libraries keep threads and memory of their own to the end of the process, where
// the leak check can trip over them; a real window is drawn in a process of its own, without it.
constexpr const char* kDrawingChild = "EMBERHOOF_DRAWING_CHILD";

bool InDrawingChild() { return std::getenv(kDrawingChild) != nullptr; }

// A game whose every scene draws the same from its load on, whatever came before, so that floors
// and walkers come out the same in a level entered first and in one entered later.
class SameDraws : Entity {
 public:
  SameDraws(const std::string& display, RendererName renderer) {
    Use<World>().SceneLoaded.Subscribe(
        *this, [](const std::string&) { Random::Generator() = RandomGenerator(kFieldSeed); });
    if (!renderer) return;
    setenv("DISPLAY", display.c_str(), 1);
    _window.emplace(kLargeScreen, renderer);
  }

  // The level as the player sees it but for its particles, which follow the clock since the boot.
  Picture Shot(std::string_view level) {
    EnterLevel(_driver, level);
    for (const Ref<ParticleEmitter>& particles : FindAllOfType<ParticleEmitter>()) {
      particles->SetEnabled(false);
    }
    return _window ? _window->Take() : _driver.Snapshot();
  }

  std::string DrawnBy() const { return _window ? _window->RendererName() : "the driver"; }

 private:
  Driver _driver;
  std::optional<WindowShots> _window;
};

// Where a drawing lies on its page depends on which rasteriser finishes first, and a renderer that
// filters may round its colours a few steps differently at another place or on a taller page.
constexpr int kRounding = 8;

int PixelsApart(const Picture& a, const Picture& b) {
  int apart = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Pixel p = a.pixels[i];
    const Pixel q = b.pixels[i];
    apart += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                       std::abs(p.a - q.a)}) > kRounding;
  }
  return apart;
}

class ManyLevels : public testing::TestWithParam<RendererName> {
 protected:
  ManyLevels() {
    if (!GetParam() || !InDrawingChild()) return;
    display = _screen.emplace(kLargeScreen).Name();
  }

  LogWatch log{Log::Level::Debug};
  std::string display;

 private:
  std::optional<VirtualDisplay> _screen;
};

// Runs this test again in a child process that draws in a real window, and passes on its verdict.
void PlayInDrawingChild() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  ChildProcess child({"env", std::string(kDrawingChild) + "=1", "ASAN_OPTIONS=detect_leaks=0",
                      std::filesystem::read_symlink("/proc/self/exe").string(),
                      fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())},
                     ChildProcess::Errors::MixedIn);
  std::string said;
  while (const auto line = child.ReadLine()) said += *line + "\n";
  EXPECT_EQ(child.Finish(), 0) << said;
  EXPECT_NE(said.find("[  PASSED  ] 1 test"), std::string::npos) << said;
}

TEST_P(ManyLevels, ALevelEnteredAfterOthersLooksAsItDoesAlone) {
  if (GetParam() && !InDrawingChild()) return PlayInDrawingChild();
  Picture alone;
  {
    SameDraws fresh(display, GetParam());
    alone = fresh.Shot(kLevel);
  }
  // Alone it may or may not grow a page, by the order in which its drawings come in.
  const int grownAlone = log.Count("A page of drawings grows");

  SameDraws later(display, GetParam());
  for (const char* level : kEarlierLevels) later.Shot(level);
  const Picture after = later.Shot(kLevel);
  ASSERT_GT(log.Count("A page of drawings grows"), grownAlone) << "what was drawn is copied";
  ASSERT_EQ(after.size, alone.size);
  EXPECT_EQ(PixelsApart(after, alone), 0) << "drawn by " << later.DrawnBy();
}

INSTANTIATE_TEST_SUITE_P(Drawn, ManyLevels, testing::Values(nullptr, "software", "opengl"),
                         [](const auto& info) {
                           return std::string(info.param ? info.param : "ByTheDriver");
                         });

}  // namespace
}  // namespace ember
