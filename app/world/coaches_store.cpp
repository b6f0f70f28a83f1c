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

void insert_coach(db::Transaction& transaction, std::optional<std::int64_t> program,
                  const engine::world::GeneratedCoach& coach, std::int64_t debut, bool original) {
  auto statement = transaction.connection().cached(
      "INSERT INTO coaches (program_id, first_name, last_name, role, recruiting, scouting, "
      "development, debut, original) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  statement->bind_all(program, coach.first_name, coach.last_name,
                      engine::world::coach_role_name(coach.role), std::int64_t{coach.recruiting},
                      std::int64_t{coach.scouting}, std::int64_t{coach.development}, debut,
                      std::int64_t{original ? 1 : 0});
  statement->run();
}

}  // namespace app::world
