/*
 * Gathers what the database holds on one player's time at one program into an AlumniRecord: name
 * and position, first and last season there, and the awards won there. Seasons and awards are
 * filtered by both player and program, so years spent elsewhere don't count.
 */
#include "app/budget/alumni_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"

namespace app::budget {
namespace {

std::vector<engine::finance::AlumniAward> load_awards(db::Connection& connection,
                                                      std::int64_t player_id,
                                                      std::int64_t program_id) {
  // The LEFT JOIN keeps awards that have no conference; these come back with the second column
  // true and an empty abbreviation. Ordering by rowid gives the list a fixed order.
  auto statement = connection.cached(
      "SELECT a.kind, a.conference_id IS NULL, a.team, COALESCE(c.abbrev, ''), a.year"
      " FROM awards a LEFT JOIN conferences c ON c.id = a.conference_id"
      " WHERE a.player_id = ?1 AND a.program_id = ?2 ORDER BY a.rowid");
  statement->bind_all(player_id, program_id);
  std::vector<engine::finance::AlumniAward> awards;
  while (statement->step()) {
    const auto kind = engine::stats::parse_award_kind(db::strict_text(*statement, 0));
    // A kind the engine can't parse is left out rather than failing the whole record.
    if (!kind) continue;
    // The fields are filled by position, in a different order from the SELECT, so a change to
    // either must be matched here.
    awards.push_back({db::strict_text(*statement, 3), db::strict_int(*statement, 4),
                      db::strict_int(*statement, 1) != 0, *kind, db::strict_byte(*statement, 2)});
  }
  return awards;
}

}  // namespace

AlumniRecord load_alumni_record(db::Connection& connection, std::int64_t player_id,
                                std::int64_t program_id) {
  AlumniRecord record;
  auto player =
      connection.cached("SELECT first_name, last_name, position FROM players WHERE id = ?1");
  player->bind(1, player_id);
  if (!player->step()) throw AppError::no_rows();
  record.first_name = db::strict_text(*player, 0);
  record.last_name = db::strict_text(*player, 1);
  record.position = db::strict_text(*player, 2);

  auto seasons = connection.cached(
      "SELECT MIN(year), MAX(year) FROM player_seasons WHERE player_id = ?1 AND program_id = ?2");
  seasons->bind_all(player_id, program_id);
  // An aggregate without GROUP BY gives exactly one row, so the result of step isn't tested; if
  // the player has no season there, both columns are NULL.
  seasons->step();
  record.first_year = db::strict_int(*seasons, 0);
  record.last_year = db::strict_int(*seasons, 1);

  record.awards = load_awards(connection, player_id, program_id);
  return record;
}

}  // namespace app::budget
