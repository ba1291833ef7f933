/*
 * Plays sounds through sources and checks their timing, their error reports and the mixed output.
 * Timing is tested without a working device; for the output, SDL's disk driver writes raw samples
 * to a temporary file, which Listen() reads back to find the peak.
 */
#include "platform/audio/audio.h"

#include <cstdlib>
#include <thread>

#include "platform/audio/audio_source.h"
#include "platform/audio/limiter.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class AudioTest : public EngineTest {
 protected:
  // The variables belong to the whole process, so they would otherwise choose the driver for later
  // tests too.
  ~AudioTest() override {
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE"}) unsetenv(name);
  }

  AudioSource& Play(std::string_view name, bool loop = false) {
    auto& source = CreateObject("source").Add<AudioSource>(Sound(name), loop);
    source.Play();
    return source;
  }

  bool OpenDevice(const char* driver) {
    // Both variables must be set before the device is opened, since SDL reads them while opening
    // it.
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    return Use<Audio>().OpenDevice();
  }

  // Waits until the disk driver has written that many more seconds, and gives their peak.
  float Listen(float seconds) {
    // 44100 frames of two 4-byte floats make 352800 bytes a second.
    constexpr float kBytesASecond = 44100 * 2 * sizeof(float);
    // Rounded down to a whole sample; starting inside one would turn the bytes into meaningless
    // floats.
    const size_t start = file_size(recording) / sizeof(float) * sizeof(float);
    std::vector<float> samples(static_cast<size_t>(seconds * kBytesASecond) / sizeof(float));
    const size_t size = samples.size() * sizeof(float);
    // Gives up after 2000 waits of 5 ms, some ten seconds, so a stalled device cannot hang the
    // test.
    for (int waits = 0; file_size(recording) < start + size && waits < 2000; ++waits) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ReadFile(recording)->copy(reinterpret_cast<char*>(samples.data()), size, start);
    return std::ranges::max(samples);
  }

  TemporaryFolder folder;
  std::filesystem::path recording = folder.Path() / "output.raw";
};

TEST_F(AudioTest, ASourceKeepsRealTimeAndWaitsWhileDisabled) {
  EXPECT_FALSE(OpenDevice("none"));
  ASSERT_FLOAT_EQ(Sound("effects/shield_loop").Length(), 2);
  // Game time stands still from here on, yet the sounds are expected to run on.
  Time::SetScale(0);
  auto& once = Play("effects/shield_loop");
  auto& loop = Play("effects/step", true);
  // The sound lasts 2 s: 1.5 s are heard, the 3 s while disabled do not count, 0.4 s more makes
  // 1.9 and the last 0.2 passes the end.
  Wait(1.5f);
  once.SetEnabled(false);
  Wait(3);
  EXPECT_FALSE(once.IsPlaying());
  once.SetEnabled(true);
  Wait(0.4f);
  EXPECT_TRUE(once.IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(once.IsPlaying());

  loop.clip = Sound("effects/golem_step");
  Frames();
  EXPECT_FALSE(Use<Audio>().IsPlaying(Sound("effects/step")));
  EXPECT_TRUE(Use<Audio>().IsPlaying(Sound("effects/golem_step")));
  Destroy(loop.Object());
  Frames();
  EXPECT_FALSE(Use<Audio>().IsPlaying(Sound("effects/golem_step")));
}

TEST_F(AudioTest, AMissingSoundIsReportedOnce) {
  Play("effects/no_such_sound");
  EXPECT_FALSE(Play("effects/no_such_sound", true).IsPlaying());
  EXPECT_EQ(log.Count("no_such_sound"), 1);
}

TEST_F(AudioTest, TheDeviceHearsEverythingAtOnceWithoutClippingAndThenSilence) {
  ASSERT_TRUE(OpenDevice("disk"));
  auto& everything = Play("music/menu", true);
  for (const std::string& name : Assets::List("audio/effects", ".ogg")) {
    for (int i = 0; i < 10; ++i) everything.PlayOneShot(Sound("effects/" + name));
  }
  Frames();
  // The tolerance puts the upper bound at the ceiling plus 0.001, so the peak must be loud but not
  // beyond the limiter.
  EXPECT_NEAR(Listen(0.3f), 0.85f, Limiter::kCeiling - 0.849f);

  everything.SetEnabled(false);
  Frames();
  // Discards what was still on its way to the file, so that the next stretch can be required to be
  // exactly silent.
  Listen(0.1f);
  EXPECT_EQ(Listen(0.1f), 0);

  everything.Stop();
  Play("music/tier1", true);
  Frames();
  EXPECT_GT(Listen(0.3f), 0.01f);
  EXPECT_THAT(log.Take(Log::Level::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace ember
