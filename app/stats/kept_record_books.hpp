#pragma once
// The record books answered last, kept for the connection while no row changes: a screen that
// reads a board again ranks nothing afresh. Only a few are kept, the last read first, since a
// full board of best seasons holds a hundred thousand rows.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/db/connection.hpp"
#include "app/stats/record_book.hpp"

namespace app::stats {

// build_leaders, kept: the same book while the save is unchanged, built afresh after any write.
// Not kept when read inside an open transaction.
std::shared_ptr<const RecordBook> kept_leaders(db::Connection& connection,
                                               const engine::stats::Span& span,
                                               const engine::history::Scope& scope,
                                               std::int64_t year_in_play,
                                               const std::optional<StatFilter>& filter);

}  // namespace app::stats
