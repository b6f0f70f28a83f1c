/*
 * Finds, relists and releases rostered players with cached statements on players and
 * position_changes. A change record holds where a player stood before his first move of a year and
 * lasts only while he is listed elsewhere; relist keeps it so by asking original_position before
 * it writes. Its two writes need the caller's transaction, while a release is a single statement.
 */
#include "app/roster/roster_moves_store.hpp"

#include <sqlite3.h>

#include "app/db/rows.hpp"

namespace app::roster {

// Program and status are part of the query, so a departed player or another program's looks the
// same as an unknown id.
std::optional<RosteredPlayer> find_rostered_player(db::Connection& connection,
                                                   std::int64_t player_id, std::int64_t program) {
  auto statement = connection.cached(
      "SELECT position, hs_class FROM players WHERE id = ?1 AND program_id = ?2 AND status = "
      "'rostered'");
  statement->bind_all(player_id, program);
  if (!statement->step()) return std::nullopt;
  return RosteredPlayer{db::strict_text(*statement, 0), db::strict_int(*statement, 1)};
}

std::optional<std::string> original_position(db::Connection& connection, std::int64_t player_id,
                                             std::int64_t year) {
  auto statement = connection.cached(
      "SELECT from_position FROM position_changes WHERE player_id = ?1 AND year = ?2");
  statement->bind_all(player_id, year);
  if (!statement->step()) return std::nullopt;
  return db::strict_text(*statement, 0);
}

std::map<std::int64_t, std::string> load_position_changes(db::Connection& connection,
                                                          std::int64_t year) {
  auto statement =
      connection.cached("SELECT player_id, from_position FROM position_changes WHERE year = ?1");
  statement->bind(1, year);
  std::map<std::int64_t, std::string> changes;
  while (statement->step())
    changes.emplace(db::strict_int(*statement, 0), db::strict_text(*statement, 1));
  return changes;
}

// From C to DH the first move records C; a further move to a third position keeps C, and a move
// back to C deletes the record. The players row is updated in each case.
void relist(db::Transaction& transaction, std::int64_t player_id, std::int64_t year,
            engine::Position from, engine::Position to) {
  db::Connection& connection = transaction.connection();
  const std::optional<std::string> original = original_position(connection, player_id, year);
  if (!original) {
    auto insert = connection.cached(
        "INSERT INTO position_changes (player_id, year, from_position) VALUES (?1, ?2, ?3)");
    insert->bind_all(player_id, year, engine::position_name(from)).run();
  } else if (*original == engine::position_name(to)) {
    auto remove =
        connection.cached("DELETE FROM position_changes WHERE player_id = ?1 AND year = ?2");
    remove->bind_all(player_id, year).run();
  }
  auto update = connection.cached("UPDATE players SET position = ?1 WHERE id = ?2");
  update->bind_all(engine::position_name(to), player_id).run();
}

bool release_rostered_player(db::Connection& connection, std::int64_t player_id,
                             std::optional<std::int64_t> program) {
  auto update = connection.cached(
      "UPDATE players SET status = 'departed' WHERE id = ?1 AND program_id = ?2 AND status = "
      "'rostered'");
  // Without a program the comparison is with NULL, which SQL never finds true, so no row changes.
  update->bind_all(player_id, program).run();
  // The count belongs to the connection's latest write, so it must be read before another runs.
  // Releasing the same player twice gives false, as he is no longer rostered.
  return sqlite3_changes(connection.handle()) > 0;
}

}  // namespace app::roster
