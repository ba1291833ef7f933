#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

// Byte strings in the form that OpenSSL takes them.
namespace ember {

inline const unsigned char* InBytes(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* OutBytes(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int ByteCount(std::string_view bytes) {
  // Half the range leaves room for output that is longer than its input.
  if (bytes.size() > std::numeric_limits<int>::max() / 2) throw std::length_error("too many bytes");
  return static_cast<int>(bytes.size());
}

}  // namespace ember
