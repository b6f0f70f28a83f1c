/*
 * Moves the league rules between the game row's JSON text and engine::Rules. Parsing failures are
 * rethrown as AppError::damaged, so callers needn't know the engine's JsonReadError; a NULL column
 * skips the parser and yields a default-constructed Rules.
 */
#include "app/save/rules_store.hpp"

#include "app/error.hpp"
#include "engine/json_read.hpp"

namespace app::save {

engine::Rules load_rules(db::Connection& connection) {
  auto statement = connection.cached("SELECT rules FROM game WHERE id = 1");
  if (!statement->step()) throw AppError::no_rows();
  if (statement->is_null(0)) return engine::Rules{};
  try {
    return engine::parse_rules(statement->column_text(0));
  } catch (const engine::JsonReadError& error) {
    throw AppError::damaged(std::string("league rules: ") + error.what());
  }
}

void store_rules(db::Transaction& transaction, const engine::Rules& rules) {
  auto statement = transaction.connection().cached("UPDATE game SET rules = ?1 WHERE id = 1");
  statement->bind(1, engine::serialize_rules(rules));
  statement->run();
}

}  // namespace app::save
