#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace ember {

// The JSON model. Only sources that look inside a value include <nlohmann/json.hpp>: it is heavy.
using Json = nlohmann::ordered_json;

// Parses text from anywhere. Throws `std::exception` if it is no JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);

// Parses one of the game's own data files; what it throws names the file.
Json ReadJsonAsset(std::string_view path);

}  // namespace ember
