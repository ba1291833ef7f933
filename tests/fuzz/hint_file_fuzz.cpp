// A level's file of hints, read against a library of three: every cell that it fills holds one
// of the library's hints.

#include "fuzz_support.h"
#include "platform/core/engine.h"
#include "platform/core/world.h"
#include "screens/tutorials/bubbles.h"

namespace ember::fuzz {
namespace {

constexpr std::array kHintIds{10, 11, 12};

struct Library {
  Library() {
    GameObject& library = CreateObject("hints");
    for (const int id : kHintIds) library.AddChild("hint").Add<Bubble>().ID = id;
    library.Add<BubbleResourceContainer>();
  }

  Engine engine;
  BubbleContainer& hints = CreateObject("level").Add<BubbleContainer>();
};

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember;
  fuzz::Quiet();
  static fuzz::Library library;
  library.hints.Bubbles.clear();
  library.hints.ReadBubbles(fuzz::View(data, size));
  for (const auto& [cell, bubble] : library.hints.Bubbles) {
    FUZZ_CHECK(bubble && std::ranges::count(fuzz::kHintIds, bubble->ID) == 1);
  }
  return 0;
}
