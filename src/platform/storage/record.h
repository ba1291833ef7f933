#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/time.h"
#include "platform/storage/json.h"

// Makes a struct a record, which travels as a JSON object with these members in this order:
//
//   struct Score {
//     std::string Name;
//     int Points = 0;
//     EMBER_FIELDS(Name, Points)
//   };
//
// Writing is compact and leaves nothing out. Reading takes a member's exact name or else any case
// of it, leaves a missing member's field alone, ignores unknown ones and throws `std::exception`
// for a value of the wrong type or range. Last it calls the record's `Validate`, if there is one.
#define EMBER_FIELDS(...)                                       \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
  auto Fields() { return std::tie(__VA_ARGS__); }               \
  auto Fields() const { return std::tie(__VA_ARGS__); }

namespace ember {

template <class T>
concept Record = requires {
  T::kFieldNames;
};

// A text or list that is written as null until it is given a value, even an empty one.
template <class T>
class Nullable : public T {
 public:
  Nullable() = default;
  Nullable(T value) : T(std::move(value)), _set(true) {}
  Nullable(std::initializer_list<typename T::value_type> values) : Nullable(T(values)) {}
  template <size_t N>
  Nullable(const char (&text)[N]) : Nullable(T(text)) {}

  bool IsNull() const { return !_set && this->empty(); }

 private:
  bool _set = false;
};

using NullableText = Nullable<std::string>;
template <class T>
using NullableList = Nullable<std::vector<T>>;

// These keep the JSON library's heavy header out of every source that uses a record.
bool IsNull(const Json& json);
// Throws if `object` is none.
const Json* FindMember(const Json& object, std::string_view name);
// Throws if `array` is none.
std::vector<const Json*> ElementsOf(const Json& array);
// Takes the first name off a list such as "X, Y, Z".
std::string_view TakeFieldName(std::string_view& names);
std::shared_ptr<const Json> ParseSharedJson(std::string_view text);

void WriteValue(std::string& out, bool value);
void WriteValue(std::string& out, int value);
void WriteValue(std::string& out, std::int64_t value);
void WriteValue(std::string& out, float value);
void WriteValue(std::string& out, const std::string& value);
// ISO 8601, in local time with its offset.
void WriteValue(std::string& out, Time::Date value);

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, std::int64_t& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Time::Date& value);

// An enumeration travels as its number, which may be one that it has no name for.
template <class T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration T>
void WriteValue(std::string& out, T value) {
  WriteValue(out, static_cast<int>(value));
}

template <Enumeration T>
void ReadValue(const Json& json, T& value) {
  int number = 0;
  ReadValue(json, number);
  value = T{number};
}

// Declared ahead, since they nest in any order.
template <Record T>
void WriteValue(std::string& out, const T& record);
template <Record T>
void ReadValue(const Json& json, T& record);
template <class T>
void WriteValue(std::string& out, const Nullable<T>& value);
template <class T>
void ReadValue(const Json& json, Nullable<T>& value);

template <class T>
void WriteValue(std::string& out, const std::vector<T>& values) {
  out += '[';
  for (const T& value : values) {
    if (&value != values.data()) out += ',';
    WriteValue(out, value);
  }
  out += ']';
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& values) {
  values.clear();
  for (const Json* element : ElementsOf(json)) ReadValue(*element, values.emplace_back());
}

template <class T>
void WriteValue(std::string& out, const std::optional<T>& value) {
  value ? WriteValue(out, *value) : void(out += "null");
}

template <class T>
void ReadValue(const Json& json, std::optional<T>& value) {
  IsNull(json) ? value.reset() : ReadValue(json, value.emplace());
}

template <class T>
void WriteValue(std::string& out, const Nullable<T>& value) {
  value.IsNull() ? void(out += "null") : WriteValue(out, static_cast<const T&>(value));
}

template <class T>
void ReadValue(const Json& json, Nullable<T>& value) {
  value = Nullable<T>();
  if (IsNull(json)) return;
  T plain;
  ReadValue(json, plain);
  value = std::move(plain);
}

// Calls `visit(name, field)` for each field in order.
template <class T>
void ForEachField(T& record, auto visit) {
  std::string_view names = T::kFieldNames;
  std::apply([&](auto&... fields) { (visit(TakeFieldName(names), fields), ...); }, record.Fields());
}

template <Record T>
void WriteValue(std::string& out, const T& record) {
  char separator = '{';
  ForEachField(record, [&](std::string_view name, const auto& field) {
    out.append({separator, '"'}).append(name).append("\":");
    WriteValue(out, field);
    separator = ',';
  });
  out += '}';
}

template <Record T>
void ReadValue(const Json& json, T& record) {
  ForEachField(record, [&](std::string_view name, auto& field) {
    if (const Json* member = FindMember(json, name)) ReadValue(*member, field);
  });
  if constexpr (requires { record.Validate(); }) record.Validate();
}

template <Record T>
std::string WriteRecord(const T& record) {
  std::string text;
  WriteValue(text, record);
  return text;
}

template <Record T>
T ReadRecord(const Json& json) {
  T record;
  ReadValue(json, record);
  return record;
}

template <Record T>
T ParseRecord(std::string_view text) {
  return ReadRecord<T>(*ParseSharedJson(text));
}

}  // namespace ember
