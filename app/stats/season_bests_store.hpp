#pragma once
// The single-season leader of each tracked counting statistic, kept per closed year.
#include <array>
#include <cstdint>
#include <string_view>

#include "app/db/connection.hpp"

namespace app::stats {

// A tracked statistic: its player_seasons column and the wording the timeline uses.
struct TrackedStat {
  std::string_view column;
  std::string_view label;
};

inline constexpr std::array<TrackedStat, 8> kTrackedStats = {{{"hr", "home run"},
                                                              {"h", "hits"},
                                                              {"rbi", "RBI"},
                                                              {"sb", "stolen base"},
                                                              {"doubles", "doubles"},
                                                              {"p_so", "strikeout"},
                                                              {"p_w", "wins"},
                                                              {"p_sv", "saves"}}};

// Inserts or replaces the year's row of each statistic with its leader: the highest count
// above 0, ties to the lower player id; each player-season row competes on its own. A
// statistic nobody recorded keeps the row it had.
void write_season_bests(db::Transaction& transaction, std::int64_t year);

}  // namespace app::stats
