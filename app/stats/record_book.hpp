#pragma once
// The record book: every statistic of the stat table ranked over one season, the best single
// seasons or whole careers, for the nation, one conference or one program. Computed on each
// call from the season lines (the year in play from its running sums, valued once until the next
// write); the national leaders of careers and best seasons start from the stored heads of the
// closed years' boards, and their full boards rank kept rows: the stored careers with the year
// in play merged in once a write, every closed season valued once while the closed years stand.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/history/scope.hpp"
#include "engine/position.hpp"
#include "engine/stats/span.hpp"
#include "engine/stats/stat_defs.hpp"

namespace app::stats {

struct LeaderRow {
  std::uint64_t rank = 0;
  std::uint32_t pa = 0;
  std::uint32_t outs = 0;
  std::int64_t player_id = 0;
  std::string name;
  engine::Position position = engine::Position::DesignatedHitter;
  std::int64_t program_id = 0;
  std::string school;
  std::string years;  // "2027", or "2027–30" for a career
  double value = 0.0;
};

struct Leaderboard {
  const engine::stats::StatDef* stat = nullptr;
  std::vector<LeaderRow> rows;
};

struct RecordBook {
  std::vector<Leaderboard> batting;
  std::vector<Leaderboard> pitching;
};

// One statistic: its key on one side.
struct StatFilter {
  std::string key;
  bool pitching = false;
};

// Without a filter every board with its top ten; with one, only that board with every ranked
// row (no board when no statistic matches). A player or program row that is gone leaves its
// entry out, keeping its place in the numbering; a stored position that is no position is a
// damaged save.
RecordBook build_leaders(db::Connection& connection, const engine::stats::Span& span,
                         const engine::history::Scope& scope, std::int64_t year_in_play,
                         const std::optional<StatFilter>& filter);

}  // namespace app::stats
