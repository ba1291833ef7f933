// Opens a window as the game does, shows one cleared frame, tells its parent and closes.
#include <SDL.h>

#include <cstdio>

#include "peak_memory.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return 1;
  for (SDL_Event event; SDL_PollEvent(&event);) {
  }
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("drawn %ld\n", ember::PeakKibibytes());
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
