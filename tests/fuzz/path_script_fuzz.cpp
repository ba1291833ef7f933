// A captive's path script, read line by line as its turns come.

#include "enemies_ai/captives/path_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember;
  fuzz::Quiet();
  const ByteView script = fuzz::View(data, size);
  // With `<=` an empty last line counts too: "a\n" splits into "a" and "", and an empty script is
  // one empty line.
  for (size_t start = 0; start <= script.size();) {
    const size_t end = std::min(script.find('\n', start), script.size());
    const auto command = CaptivePathUtils::Parse(script.substr(start, end - start));
    if (!command) break;
    // A cast to a reference throws `std::bad_cast` for any other kind of command, and nothing here
    // catches it.
    const auto& move = dynamic_cast<const MoveCaptiveCommand&>(*command);
    FUZZ_CHECK(std::isfinite(move.Distance) && move.Distance >= 0);
    (void)move.ToString();
    start = end + 1;
  }
  return 0;
}
