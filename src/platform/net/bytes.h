#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace ember {

// Raw bytes travel in strings, as they do to and from files.
using Bytes = std::string;
using ByteView = std::string_view;

// Lays out bytes and little-endian numbers.
class ByteWriter {
 public:
  template <std::unsigned_integral T>
  ByteWriter& Put(T number, size_t size = sizeof(T)) {
    for (size_t i = 0; i < size; ++i) _bytes += static_cast<char>(number >> 8 * i);
    return *this;
  }

  ByteWriter& Put(ByteView bytes) {
    _bytes += bytes;
    return *this;
  }

  // Fills up with zeros, or cuts, to `size` bytes in all.
  ByteWriter& PadTo(size_t size) {
    _bytes.resize(size);
    return *this;
  }

  size_t Size() const { return _bytes.size(); }
  Bytes Finish() { return std::move(_bytes); }

 private:
  Bytes _bytes;
};

// Takes bytes apart. Past the end it gives zeros and nothing, so `Ok` need be asked only once.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : _rest(bytes) {}

  ByteView Take(size_t size) {
    _ok = _ok && size <= _rest.size();
    const ByteView taken = _rest.substr(0, _ok ? size : 0);
    _rest.remove_prefix(taken.size());
    return taken;
  }

  template <std::unsigned_integral T>
  T Take(size_t size = sizeof(T)) {
    std::uint64_t number = 0;
    const ByteView bytes = Take(size);
    for (size_t i = bytes.size(); i-- > 0;) {
      number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
    }
    return static_cast<T>(number);
  }

  ByteView Rest() const { return _rest; }
  bool Ok() const { return _ok; }

 private:
  ByteView _rest;
  bool _ok = true;
};

}  // namespace ember
