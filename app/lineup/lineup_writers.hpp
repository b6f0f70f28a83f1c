#pragma once
// JSON writers of lineup records that several replies share (the lineup screen, the game
// view, the statistics pages). Each builds part of an app::Json reply: a *_field writer
// appends one member to an object, the others return a value.
#include <optional>
#include <span>
#include <string_view>

#include "app/json.hpp"
#include "app/projection/season_lines.hpp"
#include "engine/sim/lineup_card.hpp"
#include "engine/sim/players.hpp"
#include "engine/sim/readiness.hpp"

namespace app::lineup {

// Appends the member `key`: "L", "R" or "S" to `object`.
void write_hand_field(Json& object, std::string_view key, engine::sim::Hand hand);

// The readiness as an object, keys in the order percent, pitches_7_days, consecutive_days,
// pitched_today, start_available, relief_available, start_ready_in, relief_ready_in.
Json write_readiness(const engine::sim::Readiness& readiness);

// Appends `key`: the card as {order, rotation, closer, setup, depth}, none as null.
void write_card_field(Json& object, std::string_view key, const engine::sim::LineupCard& card);

// Appends `key`: the slots as [{player_id, position}, ...].
void write_slots(Json& object, std::string_view key, std::span<const engine::sim::Slot> slots);

// The rows as [{position, backup, rest_below}, ...], a missing backup as null.
Json write_depth_rows(std::span<const engine::sim::Depth> rows);

// One season line: the player, his name and listed position, the counts in their fixed order,
// then the reals (fip_base for pitchers, war), each null when not finite.
Json write_season_batting_line(const projection::SeasonBattingLine& line);
Json write_season_pitching_line(const projection::SeasonPitchingLine& line);
// One fielding row: player_id, name, year, program_id, position, the six counts, then oaa, fld,
// rng, arm and frm, each null when not finite.
Json write_season_fielding_row(const projection::SeasonFieldingRow& row);

// Appends `key`: the line, or null when there is none.
void write_batting_stats_field(Json& object, std::string_view key,
                               const std::optional<projection::SeasonBattingLine>& line);
void write_pitching_stats_field(Json& object, std::string_view key,
                                const std::optional<projection::SeasonPitchingLine>& line);

}  // namespace app::lineup
