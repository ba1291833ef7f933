#pragma once

#include "game_state/catalogue/content_dictionary.h"

namespace ember {

// Gives `object` the catalogue of assets/catalogue.json, with each entry on a child of its own.
ContentDictionary& AddCatalogue(GameObject& object);

}  // namespace ember
