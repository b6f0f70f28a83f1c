#pragma once
// The SQL of a recruit class's rows in `players`: reading the class, its stars and its
// frozen ranks, and the statuses that signing leaves. Writers run inside the caller's
// transaction and open none. Failures: AppError::db; a position text that is no position:
// AppError::damaged("unknown position: …").
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/position.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace app::recruiting {

// Every starred player of class `year`, whatever his status, ascending by id. Walk-ons and
// template players (no stars) are not part of a class.
std::vector<engine::recruiting::SnapshotRecruit> load_class_recruits(db::Connection& connection,
                                                                     std::int64_t year);

// Roster spots still open over all programs (a program at or over its limit counts 0).
std::int64_t count_open_spots(db::Connection& connection);

// The stars of a starred player of class `year` (a stored star count beyond a byte saturates),
// or none when the id is no such player.
std::optional<std::uint8_t> recruit_stars_in_class(db::Connection& connection,
                                                   std::int64_t recruit_id, std::int64_t year);

// (bats, throws) of a player; no such player: AppError::no_rows.
std::pair<std::string, std::string> load_bats_throws(db::Connection& connection,
                                                     std::int64_t player_id);

void set_recruit_stars(db::Connection& connection, std::int64_t player_id, std::uint8_t stars);

// Whether class `year` has a starred player without a national rank.
bool class_lacks_ranks(db::Connection& connection, std::int64_t year);

// Freezes each starred recruit of class `year` at his public national and position rank
// and his current position.
void write_recruit_rankings(db::Connection& connection, std::uint64_t seed, std::int64_t year);

// Recruits of class `year` who never signed become 'unsigned'.
void mark_class_unsigned(db::Connection& connection, std::int64_t year);

}  // namespace app::recruiting
