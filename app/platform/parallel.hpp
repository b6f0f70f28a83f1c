#pragma once
// Work spread over the cores the process may run on, for computations whose result does not hang on
// how the work is split among threads (the season projection's fixed chunks).
#include <cstddef>
#include <cstdint>
#include <functional>

namespace app::platform {

// The threads such work uses: the cores the calling thread may run on (at least 1), unless set.
std::size_t parallel_threads();

// Sets that count for the whole process; 0 goes back to the allowed cores. For tests and
// benchmarks.
void set_parallel_threads(std::size_t threads);

// Calls task(i) once for every i below `count` on up to parallel_threads() threads, the caller's
// among them, and returns when every call has returned. After a call throws, the calls not yet
// begun are skipped and the first exception is rethrown here. A thread that cannot be started
// leaves its share to the others.
void run_parallel(std::uint32_t count, const std::function<void(std::uint32_t)>& task);

}  // namespace app::platform
