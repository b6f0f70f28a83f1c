#pragma once
// The record books answered last, kept for the connection while no row changes: a screen that
// reads a board again ranks nothing afresh and writes no reply again. Only a few are kept, the
// last read first, since a full board of best seasons holds a hundred thousand rows.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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

// The kept book's reply as `write` gives it, written once and kept with the book.
using WriteBook = std::function<std::string(const RecordBook&)>;
std::shared_ptr<const std::string> kept_leaders_text(db::Connection& connection,
                                                     const engine::stats::Span& span,
                                                     const engine::history::Scope& scope,
                                                     std::int64_t year_in_play,
                                                     const std::optional<StatFilter>& filter,
                                                     const WriteBook& write);

}  // namespace app::stats
