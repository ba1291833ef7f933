#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/log.h"
#include "platform/net/bytes.h"

// What every fuzz target shares: a quiet log that turns a fault into a crash, checks that hold in
// every build, and a way to take an input apart.
namespace ember::fuzz {

// A check that holds whatever the build's flags; a failure is a finding.
#define FUZZ_CHECK(condition)                                              \
  do {                                                                     \
    if (!(condition)) ::ember::fuzz::Fail(__FILE__, __LINE__, #condition); \
  } while (false)

[[noreturn]] inline void Fail(const char* file, int line, const char* condition) {
  std::fprintf(stderr, "%s:%d: %s does not hold\n", file, line, condition);
  std::abort();
}

// Keeps the log quiet, as the fuzzer runs millions of inputs, and crashes on a fault: an exception
// that the engine had to catch is always a defect. Call it at the start of every input.
inline void Quiet() {
  static const bool once = [] {
    Log::SetLevel(Log::Level::Fault);
    static const Log::Listener faults(Log::Level::Fault, [](Log::Level, std::string_view text) {
      std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
      std::abort();
    });
    return true;
  }();
  (void)once;
}

inline ByteView View(const std::uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Takes an input apart as a script: small numbers, and pieces of bytes whose length comes first.
class Script {
 public:
  explicit Script(ByteView input) : _in(input) {}

  // False once the input has run out, even part-way through a number.
  bool More() const { return _in.Ok() && !_in.Rest().empty(); }
  std::uint8_t Byte() { return _in.Take<std::uint8_t>(); }
  std::uint16_t Word() { return _in.Take<std::uint16_t>(); }
  // A piece of at most `longest` bytes, shorter if the input runs out.
  Bytes Piece(size_t longest) {
    const size_t size = std::min<size_t>(Word() % (longest + 1), _in.Rest().size());
    return Bytes(_in.Take(size));
  }
  Bytes Rest() { return Bytes(_in.Take(_in.Rest().size())); }

 private:
  ByteReader _in;
};

}  // namespace ember::fuzz
