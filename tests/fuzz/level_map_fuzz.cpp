// A map file, as the game reads one from its assets or from the resource server: it parses, or
// throws `std::exception`, and what we write of it reads back the same.

#include "fuzz_support.h"
#include "game_state/catalogue/level_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember;
  fuzz::Quiet();
  LevelContentData level;
  try {
    level = LevelContentData::Parse(fuzz::View(data, size));
  } catch (const std::exception&) {
    return 0;
  }
  const std::string text = level.ToText();
  FUZZ_CHECK(LevelContentData::Parse(text) == level);
  return 0;
}
