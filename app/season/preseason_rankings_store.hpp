#pragma once
// The preseason_rankings table: one frozen row per program and year (units and power in
// tenths, rank 1 the best). Failures are AppError::db.
#include <cstdint>
#include <map>
#include <span>

#include "app/db/connection.hpp"
#include "engine/season/preseason_ranking.hpp"

namespace app::season {

// True when the year has any ranking row.
bool has_preseason_rankings(db::Connection& connection, std::int64_t year);

// Program id -> its preseason rank of `year`; programs without a row are missing.
std::map<std::int64_t, std::int64_t> load_preseason_ranks(db::Connection& connection,
                                                          std::int64_t year);

// Stores the rows in the given order as ranks 1, 2, 3, ...; power and each unit times 10,
// rounded half away from zero (NaN stores 0).
void insert_preseason_rankings(db::Transaction& transaction, std::int64_t year,
                               std::span<const engine::season::PreseasonRow> ranked);

}  // namespace app::season
