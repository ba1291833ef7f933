#include "platform/core/random.h"
#include "platform/graphics/particles.h"
#include "support/journey_test.h"

namespace ember {
namespace {

// One of each style first: together their art is more than the atlas's first pages hold.
constexpr const char* kEarlierLevels[] = {"1", "11"};
constexpr const char* kLevel = "21";
constexpr std::uint64_t kFieldSeed = 7;

// A driver whose every scene draws the same from its load on, whatever came before, so that
// floors and walkers come out the same in a level entered first and one entered later.
struct SameDraws : Entity {
  SameDraws() {
    Use<World>().SceneLoaded.Subscribe(
        *this, [](const std::string&) { Random::Generator() = RandomGenerator(kFieldSeed); });
  }
  Driver driver;
};

// The level as the player sees it but for its particles, which follow the clock since the boot.
Picture Shot(Driver& driver, std::string_view level) {
  EnterLevel(driver, level);
  for (const Ref<ParticleEmitter>& particles : FindAllOfType<ParticleEmitter>()) {
    particles->SetEnabled(false);
  }
  return driver.Snapshot();
}

int PixelsApart(const Picture& a, const Picture& b) {
  int apart = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) apart += a.pixels[i] != b.pixels[i];
  return apart;
}

TEST(ManyLevels, ALevelEnteredAfterOthersLooksAsItDoesAlone) {
  LogWatch grown(Log::Level::Debug);
  Picture alone;
  {
    SameDraws fresh;
    alone = Shot(fresh.driver, kLevel);
  }
  ASSERT_EQ(grown.Count("A page of drawings grows"), 0) << "one level alone fits as it is";

  SameDraws later;
  for (const char* level : kEarlierLevels) Shot(later.driver, level);
  const Picture after = Shot(later.driver, kLevel);
  ASSERT_GT(grown.Count("A page of drawings grows"), 0) << "what was drawn before is copied";
  ASSERT_EQ(after.size, alone.size);
  EXPECT_EQ(PixelsApart(after, alone), 0);
}

}  // namespace
}  // namespace ember
