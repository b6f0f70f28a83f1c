#pragma once
// The rows the national leaders of careers or best seasons need, read from the stored heads of
// the closed years' boards instead of every season ever played: each board's first closed rows,
// passing over the careers of players in play, and every row of the year in play. Ranking them
// gives each board the same first `shown` rows as ranking every row.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/stats/span.hpp"
#include "engine/stats/stat_defs.hpp"

namespace app::stats {

// For a career or best-seasons span; none when the heads are not current or one runs short.
std::optional<std::vector<engine::stats::StatRow>> national_top_rows(db::Connection& connection,
                                                                     engine::stats::SpanKind span,
                                                                     std::int64_t year_in_play,
                                                                     std::size_t shown);

}  // namespace app::stats
