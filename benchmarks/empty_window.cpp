// Opens a window as the game does, shows one cleared frame, tells its parent and closes. With
// "pacing", it then clears and shows frames for a few seconds, paced as the game paces its own,
// and tells how many a second it showed and the processor that took.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <thread>

#include "peak_memory.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr Seconds kPacingTime{3};
// As the game: a little under the display's frame.
constexpr double kFrameShare = 0.9;
constexpr int kAssumedRefreshRate = 60;

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void ShowFrame(SDL_Renderer* renderer) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
  }
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

void Pace(SDL_Window* window, SDL_Renderer* renderer) {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  const Seconds shortest{kFrameShare /
                         (mode.refresh_rate > 0 ? mode.refresh_rate : kAssumedRefreshRate)};
  const auto start = Clock::now();
  const double startCpu = ProcessSeconds();
  int frames = 0;
  for (auto frameStart = start; frameStart - start < kPacingTime; ++frames) {
    frameStart = Clock::now();
    ShowFrame(renderer);
    std::this_thread::sleep_until(frameStart + shortest);
  }
  const double elapsed = Seconds(Clock::now() - start).count();
  std::printf("visible %.1f %.3f\n", frames / elapsed, (ProcessSeconds() - startCpu) / elapsed);
}

}  // namespace

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return 1;
  ShowFrame(renderer);
  std::printf("drawn %ld\n", ember::PeakKibibytes());
  std::fflush(stdout);
  if (argc > 1 && std::string_view(argv[1]) == "pacing") Pace(window, renderer);
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
