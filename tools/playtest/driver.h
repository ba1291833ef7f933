#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "platform/core/core.h"
#include "platform/core/engine.h"
#include "platform/graphics/snapshot.h"
#include "platform/input/input.h"
#include "platform/storage/files.h"
#include "platform/ui/pointers.h"

namespace ember {

// What a driver throws when the game does not let it do what it was told.
class CommandFailed : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  std::filesystem::path dataFolder;  // Empty for a fresh temporary one.
  std::filesystem::path configFile;
  std::uint64_t seed = 1;
  Vec2i size{1280, 720};
  int fps = 60;
  bool realTime = false;
  std::chrono::hours later{0};                  // Sets the device's date forward.
  std::int64_t pointer = PointerEvent::kMouse;  // Or a finger's number, to play by touch.
  bool recordsPlay = false;                     // As `emberhoof --record`.
};

// The real game without a window, on a virtual clock, played through its inputs.
class Driver {
 public:
  // Boots the game and runs it to the first scene that waits for the player.
  explicit Driver(const DriverOptions& options = {});
  // Quits as a player would.
  ~Driver();

  void Frame();
  void Wait(float seconds);
  // Runs until `done` holds; false if it still doesn't after that many seconds.
  bool RunUntil(const std::function<bool()>& done, float seconds);
  void Until(std::string_view scene, float seconds = 10);

  // Waits a moment for a button that is still sliding or popping in.
  void Tap(std::string_view name);
  void TapAt(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to);
  // For one frame at least.
  void Press(Key key, float seconds = 0);
  void Type(std::string text);

  Picture Snapshot();
  int LastDrawCalls() const { return _snapshotter ? _snapshotter->LastDrawCalls() : 0; }
  // The widths at which the snapshots hold that drawing rasterised.
  std::vector<int> WidthsHeld(const Sprite& sprite) const {
    return _snapshotter ? _snapshotter->WidthsHeld(sprite) : std::vector<int>{};
  }

  // What a finger could press now, in the order of the hierarchy.
  static std::vector<Ref<PointerHandler>> Pressable();
  static Ref<PointerHandler> FindPressable(std::string_view name);
  static std::vector<std::string> VisibleTexts();

  // What has been logged at that level since it was last taken.
  std::vector<std::string> TakeLog(Log::Level level);

  const DriverOptions& Options() const { return _options; }
  // For test players, so that their choices leave the game's own draws alone.
  RandomGenerator random;

 private:
  DriverOptions _options;
  std::optional<TemporaryFolder> _temporaryData;
  std::mutex _logMutex;
  std::map<Log::Level, std::vector<std::string>> _logged;
  Log::Listener _listener;
  Engine _engine;
  std::unique_ptr<Snapshotter> _snapshotter;
  std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
};

}  // namespace ember
