/*
 * Moves the league rules between engine::Rules and the JSON text in the game row with id 1, and
 * reports text that won't parse as a damaged save.
 */
#include "save/rules_store.hpp"

#include "error.hpp"
#include "json_read.hpp"

namespace app {

engine::Rules load_rules(db::Connection& connection) {
  auto statement = connection.cached("SELECT rules FROM game WHERE id = 1");
  if (!statement->step()) throw AppError::db("query returned no rows");
  if (statement->is_null(0)) return engine::Rules{};
  try {
    return engine::parse_rules(statement->column_text(0));
  } catch (const engine::JsonReadError& error) {
    // Only a JsonReadError is rewrapped here; anything else thrown above passes through unchanged.
    throw AppError::damaged(std::string("league rules: ") + error.what());
  }
}

void store_rules(db::Connection& connection, const engine::Rules& rules) {
  auto statement = connection.cached("UPDATE game SET rules = ?1 WHERE id = 1");
  statement->bind(1, engine::serialize_rules(rules));
  statement->run();
}

}  // namespace app
