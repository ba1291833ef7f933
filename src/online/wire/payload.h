#pragma once

#include <memory>
#include <string>

#include "platform/storage/record.h"

namespace ember {

// The JSON object inside an envelope, or null. It is a copy: later changes to the record that it
// was made from do not reach it.
class Payload {
 public:
  Payload() = default;
  Payload(std::nullptr_t) {}
  template <Record T>
  Payload(const T& record) : _text(WriteRecord(record)) {}

  bool IsNull() const { return _text.empty() && !_parsed; }
  std::string ToText() const;

  // Throws `std::exception` if the payload is null or does not have the record's shape.
  template <Record T>
  T As() const {
    return _parsed ? ReadRecord<T>(*_parsed) : ParseRecord<T>(ToText());
  }

  friend void WriteValue(std::string& out, const Payload& payload);
  friend void ReadValue(const Json& json, Payload& payload);

 private:
  // One of our own is kept as text, and a received one as it was parsed.
  std::string _text;
  std::shared_ptr<const Json> _parsed;
};

}  // namespace ember
