#include "app/world/coaches_store.hpp"

#include "app/db/rows.hpp"

namespace app::world {

std::optional<std::int64_t> head_coach_id(db::Connection& connection, std::int64_t program_id) {
  auto cached = connection.cached("SELECT id FROM coaches WHERE program_id = ?1 AND role = 'head'");
  db::Statement& statement = *cached;
  statement.bind(1, program_id);
  if (!statement.step()) return std::nullopt;
  return db::strict_int(statement, 0);
}

}  // namespace app::world
