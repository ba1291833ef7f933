#pragma once

#include "content/templates/enemy_parts.h"

namespace ember {

// Makes `object` the golem; `EnemyTemplate` hands it out.
void BuildGolem(GameObject& object, const EnemyBreed& breed);

}  // namespace ember
