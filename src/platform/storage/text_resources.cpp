/*
 * Looks a name up under levels/, as .json first and .txt second, so JSON wins where both exist.
 */
#include "platform/storage/text_resources.h"

#include <fmt/format.h>

#include "platform/storage/assets.h"

namespace ember {

std::optional<std::string> LoadTextResource(std::string_view name) {
  auto text = Assets::Read(fmt::format("levels/{}.json", name));
  return text ? text : Assets::Read(fmt::format("levels/{}.txt", name));
}

}  // namespace ember
