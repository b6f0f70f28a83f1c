#pragma once
// The Mount Rushmore candidate pool read from the save: every closed player-season of a
// rostered or departed player at a program with a season row, with its WAR, awards and
// program finish, and each such player's career facts. Reads only; rebuilt on every use.
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/history/rushmore_types.hpp"

namespace app::history {

// Seasons come in the order player, year, program (stored seasons, then the year in play's
// live seasons when it has season rows but no stored player seasons); each season's awards in
// the order they were stored. AppError::db on a failing read, AppError "unknown position: …"
// for a player whose position is no position.
engine::history::CandidatePool build_rushmore_candidates(db::Connection& connection);

// The stored seasons of the given players as the pool holds them (without the year in play's
// live seasons), each player's by year then program.
std::vector<engine::history::RushmoreSeason> load_players_rushmore_seasons(
    db::Connection& connection, std::span<const std::int64_t> player_ids);

// The stored seasons at one program as the pool holds them, by player, then year.
std::vector<engine::history::RushmoreSeason> load_program_rushmore_seasons(
    db::Connection& connection, std::int64_t program_id);

// Whether the pool holds live seasons of the year in play `year`, which change with its box
// lines: the year has season rows but no stored player seasons.
bool live_seasons_count(db::Connection& connection, std::int64_t year);

}  // namespace app::history
