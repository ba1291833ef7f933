// The save file itself: any bytes where the database should be. Reading gives its values, or
// moves a damaged file aside and starts afresh; it throws only a line for the player. A save that
// was read takes a change and gives it back.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz_support.h"
#include "platform/storage/save_file.h"

namespace ember::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path made = fs::temp_directory_path() / fmt::format("save_file_fuzz.{}", getpid());
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

void Check(ByteView bytes) {
  fs::remove_all(Folder());
  fs::create_directories(Folder());
  const fs::path path = Folder() / "save.db";
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  SaveFile::Values values;
  try {
    values = SaveFile(path).Read();
  } catch (const std::runtime_error&) {
    return;
  }
  SaveFile save(path);
  try {
    save.Write({{"fuzz", "value"}});
  } catch (const std::runtime_error&) {
    return;
  }
  values["fuzz"] = "value";
  FUZZ_CHECK(save.Read() == values);
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember::fuzz;
  Quiet();
  Check(View(data, size));
  return 0;
}
