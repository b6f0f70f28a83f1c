/*
 * Hands the kept context out once, and only for the same year and an unchanged write stamp.
 */
#include "app/season/day_cache.hpp"

#include <utility>

#include "app/db/kept_value.hpp"

namespace app::season {

DayCache& day_cache_of(db::Connection& connection) {
  return db::kept_slot_of<DayCache>(connection);
}

std::optional<gameday::SideContext> DayCache::take(db::Connection& connection, std::int64_t year) {
  // Emptied before the checks, so a stale context is dropped as well.
  std::optional<Kept> kept = std::exchange(kept_, std::nullopt);
  if (!kept || kept->year != year || kept->stamp != db::write_stamp(connection))
    return std::nullopt;
  return std::move(kept->context);
}

void DayCache::keep(db::Connection& connection, std::int64_t year, gameday::SideContext context) {
  // Stamped now, so any write must come before this call.
  kept_ = Kept{db::write_stamp(connection), year, std::move(context)};
}

}  // namespace app::season
