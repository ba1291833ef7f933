#include "platform/app/window.h"

#include <fmt/format.h>
#include <malloc.h>

#include <array>
#include <optional>
#include <thread>

#include "platform/app/frame_hold.h"
#include "platform/app/fullscreen.h"
#include "platform/app/sdl_input.h"
#include "platform/app/window_manager.h"
#include "platform/core/log.h"
#include "platform/graphics/display.h"
#include "platform/graphics/renderer.h"
#include "platform/storage/preferences.h"

namespace ember {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr Vec2i kSmallestWindow{640, 360};
constexpr int kAssumedRefreshRate = 60;
// Hidden, the game still has to answer its servers, but no more than that.
constexpr Duration kHiddenFrame{0.05};
constexpr int kIconWidth = 128;
constexpr int kLargestHeapBlock = 1 << 20;
// How long a frame waits for art that is being rasterised. Until it is all there the screen keeps
// the last frame, which on the way to another scene is the loading screen.
constexpr Duration kLongestWaitForArt{0.01};

[[noreturn]] void Fail(std::string_view reason) {
  throw std::runtime_error(fmt::format("Cannot open a window: {}", reason));
}

// SDL's video part, for as long as this lives.
struct VideoSubsystem {
  VideoSubsystem() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back to a driver that shows nothing. The environment still wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display (is DISPLAY set?)");
  }
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

using Borders = std::array<int, 4>;  // Top, left, bottom, right.

// The shape of `size`, made no larger than `room`.
Vec2i FitWithin(Vec2i size, Vec2i room) {
  const float scale = std::min({1.0f, static_cast<float>(room.x) / static_cast<float>(size.x),
                                static_cast<float>(room.y) / static_cast<float>(size.y)});
  return glm::max(Vec2i{Vec2{size} * scale}, kSmallestWindow);
}

std::optional<SDL_Rect> UsableBounds(int display) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return std::nullopt;
  }
  return usable;
}

// The requested shape, made small enough for the usable part of the display: where no window
// manager steps in, a larger window would open partly out of sight.
Vec2i FitOnDisplay(Vec2i size) {
  const std::optional<SDL_Rect> usable = UsableBounds(0);
  return usable ? FitWithin(size, {usable->w, usable->h}) : size;
}

// A window manager frames a window, and tells the frame's size in a property that SDL reads
// among the events. A window too large with its frame is made smaller in its shape, and the frame
// put in the middle of the usable part of the display.
void FitFrameOnDisplay(SDL_Window* window, const Borders& borders) {
  const auto [top, left, bottom, right] = borders;
  const std::optional<SDL_Rect> usable = UsableBounds(SDL_GetWindowDisplayIndex(window));
  if (!usable) return;
  const Vec2i room = Vec2i{usable->w - left - right, usable->h - top - bottom};
  Vec2i size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  if (size.x <= room.x && size.y <= room.y) return;
  size = FitWithin(size, room);
  SDL_SetWindowSize(window, size.x, size.y);
  const Vec2i margin = glm::max((room - size) / 2, 0);
  SDL_SetWindowPosition(window, usable->x + left + margin.x, usable->y + top + margin.y);
}

}  // namespace

struct Window::State {
  void Poll(Engine& engine) {
    Display& display = Use<Display>();
    Vec2i windowSize;
    SDL_GetWindowSize(window.get(), &windowSize.x, &windowSize.y);
    SDL_GetRendererOutputSize(target.get(), &display.size.x, &display.size.y);
    display.size = glm::max(display.size, 1);
    if (display.keepAwake == SDL_IsScreenSaverEnabled()) {
      display.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) engine.RequestQuit();
      if (SwitchesFullscreen(event)) SwitchFullscreen();
      if (auto input = TranslateEvent(event, windowSize, display.size)) {
        Use<Input>().Push(std::move(*input));
      }
    }
    KeepFrameOnDisplay();
  }

  // A window manager may give the frame only after the window is shown, and gives it anew when
  // the window leaves fullscreen.
  void KeepFrameOnDisplay() {
    Borders borders{};
    auto& [top, left, bottom, right] = borders;
    if (Fullscreen() || SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right) != 0 ||
        borders == frame) {
      return;
    }
    frame = borders;
    FitFrameOnDisplay(window.get(), frame);
  }

  bool Fullscreen() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN; }

  // At the desktop's own resolution: the display's mode is never changed.
  bool SetFullscreen(bool fullscreen) const {
    if (fullscreen && !WindowCanFillScreen(window.get())) {
      Log::Warning("The window cannot fill the screen: no window manager is running");
      return false;
    }
    const Uint32 flags = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (SDL_SetWindowFullscreen(window.get(), flags) == 0) return true;
    Log::Warning("The window cannot switch to or from fullscreen: {}", SDL_GetError());
    return false;
  }

  // The player's choice, kept for the next start.
  void SwitchFullscreen() const {
    const bool fullscreen = !Fullscreen();
    if (SetFullscreen(fullscreen)) KeepFullscreen(Use<Preferences>(), fullscreen);
  }

  bool Visible() const {
    return !(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
  }

  // A little under the display's frame: with vsync it never bites, without it caps the rate.
  Duration ShortestFrame() const {
    constexpr double kMargin = 0.9;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return Duration{kMargin / (mode.refresh_rate > 0 ? mode.refresh_rate : kAssumedRefreshRate)};
  }

  VideoSubsystem video;
  SdlPointer<SDL_Window> window;
  SdlPointer<SDL_Renderer> target;
  Borders frame{};  // That the window was last fitted with.
};

Window::Window(const char* title, Vec2i size, bool fullscreen) : _state(std::make_unique<State>()) {
  // Drawings pass through memory for a moment on their way to textures. Left to itself, malloc
  // raises the size of block that it maps apart once the first of them is freed, and then keeps
  // their memory; this way each is given back as soon as it is uploaded.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  size = FitOnDisplay(size);
  // Hidden at first: choosing a renderer may make the window anew.
  _state->window.reset(
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  SDL_Window* window = _state->window.get();
  if (window) _state->target.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
  if (!_state->target) Fail(SDL_GetError());
  SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  const Picture icon = Picture::FromSvg(Sprite("icon").Source(), kIconWidth);
  SDL_SetWindowIcon(window, ViewAsSurface(icon).get());
  if (fullscreen || KeptFullscreen(Use<Preferences>())) _state->SetFullscreen(true);
  SDL_ShowWindow(window);
  // The frame is usually told before the window is shown, so the first frame fits already.
  SDL_PumpEvents();
  _state->KeepFrameOnDisplay();
}

Window::~Window() = default;

void Window::Run(Engine& engine) {
  Renderer renderer(*_state->target);
  auto frameStart = Clock::now();
  bool shown = true;
  FrameHold hold;
  const std::function<void()> draw = [&] {
    const auto artBy = frameStart + std::chrono::duration_cast<Clock::duration>(kLongestWaitForArt);
    shown = renderer.DrawFrame(artBy).has_value();
    if (!shown) return;
    SDL_RenderPresent(_state->target.get());
    ++Use<Display>().framesShown;
  };

  while (!engine.QuitRequested()) {
    _state->Poll(engine);
    const bool visible = _state->Visible();
    const auto previous = std::exchange(frameStart, Clock::now());
    const double seconds = hold.Seconds(Duration(frameStart - previous).count(), shown);
    shown = true;  // Unless a frame is drawn and not shown.
    engine.RunFrame(seconds, visible ? draw : nullptr);
    std::this_thread::sleep_until(frameStart + (visible ? _state->ShortestFrame() : kHiddenFrame));
  }
  engine.Quit();
}

}  // namespace ember
