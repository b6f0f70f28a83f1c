#pragma once
// What the day loop reads before its first game, kept beside the open save between `sim` calls:
// every roster, the card each side is built with (the valid saved card, else the staff's
// plan) and the last week's workloads. It stands only while nothing has been written to the
// save since it was kept: any write through the connection (even one rolled back) or by
// another connection drops it, so the next call reloads from the save. Callers hold the
// session lock.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "app/db/write_stamp.hpp"
#include "app/gameday/game_sides.hpp"

namespace app::season {

class DayCache {
 public:
  // The kept context for `year` when the save is as it was when kept; otherwise none. Either
  // way the cache is empty afterwards, so a call that fails keeps nothing.
  std::optional<gameday::SideContext> take(db::Connection& connection, std::int64_t year);

  // Keeps `context` as the save now stands (after the caller's commit).
  void keep(db::Connection& connection, std::int64_t year, gameday::SideContext context);

 private:
  struct Kept {
    db::WriteStamp stamp;
    std::int64_t year = 0;
    gameday::SideContext context;
  };
  std::optional<Kept> kept_;
};

// The cache of the save open on `connection`: made on first use and freed when the connection
// closes, so it lives exactly as long as the open save.
DayCache& day_cache_of(db::Connection& connection);

}  // namespace app::season
