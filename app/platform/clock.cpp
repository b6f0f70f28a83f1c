/*
 * Reads the system clock for timestamps and save seeds, taking any time before 1970 as zero since
 * both results are unsigned, and splits given seconds into a UTC date and time of day.
 */
#include "app/platform/clock.hpp"

#include <chrono>
#include <cstdio>

#include "engine/rng.hpp"

namespace app::platform {

std::uint64_t unix_seconds_now() {
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  auto seconds = std::chrono::floor<std::chrono::seconds>(since_epoch).count();
  return seconds < 0 ? 0 : static_cast<std::uint64_t>(seconds);
}

std::uint64_t new_save_seed() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count();
  // The sign is checked before the cast, which would otherwise turn -1 into a number near 2^128.
  return engine::save_seed_from_unix_nanos(nanos < 0 ? 0 : static_cast<unsigned __int128>(nanos));
}

std::string format_utc(std::uint64_t unix_seconds) {
  using namespace std::chrono;
  const sys_seconds point{seconds{static_cast<std::int64_t>(unix_seconds)}};
  // For example, 90061 gives day 1 (1970-01-02) and leaves 3661 seconds, shown as 01:01:01.
  const sys_days day = floor<days>(point);
  const year_month_day date{day};
  const hh_mm_ss time{point - day};
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d UTC",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace app::platform
