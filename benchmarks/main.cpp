#include <benchmark/benchmark.h>

#include <string_view>

#include "window_start.h"

// Run as its own child, the program plays the game in a window and reports what it measured.
int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == ember::kWindowChild) {
    return ember::RunWindowChild(argv[2], argv[3]);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
