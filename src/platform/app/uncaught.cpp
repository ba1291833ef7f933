/*
 * Logs the exception in flight, if there is one, before std::terminate aborts the process.
 */
#include "platform/app/uncaught.h"

#include <cstdlib>

#include "platform/core/log.h"

namespace ember {

void LogUncaughtExceptions() {
  std::set_terminate([] {
    if (std::current_exception()) Log::CurrentFault("the process");
    std::abort();
  });
}

}  // namespace ember
