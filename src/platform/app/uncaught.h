#pragma once

namespace ember {

// From now on an exception that ends the process, on whichever thread, is logged first.
void LogUncaughtExceptions();

}  // namespace ember
