/*
 * Stores the player's marked recruits as bare ids. The writes take a transaction and leave the
 * commit to its owner; the read needs only a connection.
 */
#include "app/recruiting/recruit_favorites_store.hpp"

#include "app/db/rows.hpp"

namespace app::recruiting {

void clear_recruit_favorites(db::Transaction& transaction) {
  transaction.connection().cached("DELETE FROM recruit_favorites")->run();
}

// OR IGNORE skips a duplicate mark but does not cover foreign keys, so an unknown id still fails.
void add_favorite(db::Transaction& transaction, std::int64_t recruit_id) {
  auto insert = transaction.connection().cached(
      "INSERT OR IGNORE INTO recruit_favorites (recruit_id) VALUES (?1)");
  insert->bind(1, recruit_id);
  insert->run();
}

void remove_favorite(db::Transaction& transaction, std::int64_t recruit_id) {
  auto remove =
      transaction.connection().cached("DELETE FROM recruit_favorites WHERE recruit_id = ?1");
  remove->bind(1, recruit_id);
  remove->run();
}

// Reads the whole table without a class filter, so callers match the ids against their own
// recruits.
std::unordered_set<std::int64_t> favorite_ids(db::Connection& connection) {
  auto rows = connection.cached("SELECT recruit_id FROM recruit_favorites");
  std::unordered_set<std::int64_t> ids;
  while (rows->step()) ids.insert(db::strict_int(*rows, 0));
  return ids;
}

}  // namespace app::recruiting
