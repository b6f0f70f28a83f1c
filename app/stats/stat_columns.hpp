#pragma once
// Readers of the statistics column groups that several queries share, all of stored data. Counts
// are unsigned 32-bit: a value out of that range, or of the wrong type, is a damaged save.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/db/connection.hpp"
#include "engine/position.hpp"
#include "engine/stats/season_line.hpp"

namespace app::stats {

// A count: an integer of 0 to 2^32 - 1; anything else (NULL included) is a damaged save naming
// the column.
std::uint32_t read_count(const db::Statement& row, int column);
// A count where NULL stands for an empty sum.
std::uint32_t read_count_or_zero(const db::Statement& row, int column);
// A value stored in thousandths (of a run or a play) as a real; NULL reads as 0.
double read_thousandths_or_zero(const db::Statement& row, int column);

// g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf: 15 columns, none NULL.
engine::stats::SeasonBatting read_batting_columns(const db::Statement& row, int first);
// g, gs, w, l, sv, outs, h, r, er, bb, so, hr, hbp (NULL reads as 0), then def in thousandths.
engine::stats::SeasonPitching read_pitching_columns(const db::Statement& row, int first);
// war, war_fld, war_arm, war_frm in thousandths: no breakdown while war is NULL.
std::optional<engine::stats::WarBreakdown> read_war_columns(const db::Statement& row, int first);

// A player's listed position from an id-to-text map: DH when he is not in it; a text that is
// no position is a damaged save.
engine::Position lookup_position(const std::map<std::int64_t, std::string>& positions,
                                 std::int64_t player_id);

}  // namespace app::stats
