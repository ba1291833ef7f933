#pragma once

#include "platform/storage/json.h"
#include "playtest/driver.h"

namespace ember {

// What can be seen of the game now, and what has gone wrong since the last report.
Json ReportState(Driver& driver);

}  // namespace ember
