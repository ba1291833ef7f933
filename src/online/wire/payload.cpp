/*
 * Turns a payload into JSON text and back, dumping the parsed object if there is one and otherwise
 * giving the stored text as it stands.
 */
#include "online/wire/payload.h"

#include <nlohmann/json.hpp>

namespace ember {

std::string Payload::ToText() const {
  if (IsNull()) return "null";
  return _parsed ? _parsed->dump() : _text;
}

void WriteValue(std::string& out, const Payload& payload) { out += payload.ToText(); }

void ReadValue(const Json& json, Payload& payload) {
  payload = {};
  if (json.is_null()) return;
  if (!json.is_object()) throw std::runtime_error("a payload must be a JSON object");
  // Copies the object, so the payload does not depend on the document it was read from.
  payload._parsed = std::make_shared<const Json>(json);
}

}  // namespace ember
