#pragma once
// Wall-clock time as it is kept outside the save: whole Unix seconds, shown in UTC, and the
// seeds of new saves.
#include <cstdint>
#include <string>

namespace app::platform {

// The system clock in whole seconds since 1970-01-01 UTC; 0 when the clock reads earlier.
std::uint64_t unix_seconds_now();

// The seed of a new save from the wall clock, through engine::save_seed_from_unix_nanos: the
// AppContext's seed source in the window and the test harness (the harness may fix a seed).
std::uint64_t new_save_seed();

// "YYYY-MM-DD HH:MM:SS UTC" for the given Unix seconds (proleptic Gregorian calendar).
std::string format_utc(std::uint64_t unix_seconds);

}  // namespace app::platform
