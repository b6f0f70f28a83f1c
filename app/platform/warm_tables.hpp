#pragma once
// Process-wide tables that are the same for every save, computed once behind a guard: started
// on a worker as the app starts, so the first screen that reads one doesn't wait for it.

namespace app::platform {

// Starts computing them, once per process; returns at once. A reader arriving before the end
// waits for the computation under way rather than starting another.
void warm_process_tables();

}  // namespace app::platform
