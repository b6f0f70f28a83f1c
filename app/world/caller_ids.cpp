/*
 * Looks an id up in its table and throws a fixed message when the query yields no row.
 */
#include "app/world/caller_ids.hpp"

#include "app/error.hpp"

namespace app::world {
namespace {

// The table names come from the callers below, never from outside.
bool has_row(db::Connection& connection, const char* sql, std::int64_t id) {
  auto statement = connection.cached(sql);
  statement->bind(1, id);
  return statement->step();
}

}  // namespace

void require_program_id(db::Connection& connection, std::int64_t program_id) {
  if (!has_row(connection, "SELECT 1 FROM programs WHERE id = ?1", program_id))
    throw AppError::fixed("no such program");
}

void require_player_id(db::Connection& connection, std::int64_t player_id) {
  if (!has_row(connection, "SELECT 1 FROM players WHERE id = ?1", player_id))
    throw AppError::fixed("no such player");
}

// The query tests the id alone, so a player who is no recruit passes too; a caller that needs an
// actual recruit has to test that separately.
void require_recruit_id(db::Connection& connection, std::int64_t recruit_id) {
  if (!has_row(connection, "SELECT 1 FROM players WHERE id = ?1", recruit_id))
    throw AppError::fixed("no such recruit");
}

}  // namespace app::world
