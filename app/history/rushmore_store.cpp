/*
 * Reads and writes the standing faces and the arrival log through cached prepared statements. Each
 * scoped statement binds the scope as a text and id pair, so readers and writers must go through
 * the same two conversions to meet on the same rows. Writers run one statement each in the
 * caller's transaction, and a face and its event are separate calls, so the caller keeps the two
 * tables in step.
 */
#include "app/history/rushmore_store.hpp"

#include <sqlite3.h>

#include "app/db/rows.hpp"

namespace app::history {
namespace {

using engine::history::Scope;

// The order carries over into each scope's list, because the loader appends rows as they arrive.
constexpr const char* kFacesSql =
    "SELECT scope, scope_id, player_id, picked_by FROM rushmore_faces ORDER BY year, player_id";
// NOT EXISTS drops a displaced player who has since returned: if 7 was replaced by a pick and
// later carved again, 7 is not listed. Events with a null picked_by do not count.
constexpr const char* kReplacedSql =
    "SELECT DISTINCT e.replaced_id FROM rushmore_events e WHERE e.scope = ?1 AND e.scope_id = ?2 "
    "AND e.picked_by IS NOT NULL AND e.replaced_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
    "rushmore_faces f WHERE f.scope = ?1 AND f.scope_id = ?2 AND f.player_id = e.replaced_id)";
constexpr const char* kExistSql =
    "SELECT EXISTS (SELECT 1 FROM rushmore_faces) OR EXISTS (SELECT 1 FROM rushmore_events)";
constexpr const char* kDeleteSql =
    "DELETE FROM rushmore_faces WHERE scope = ?1 AND scope_id = ?2 AND player_id = ?3";
constexpr const char* kInsertFaceSql =
    "INSERT INTO rushmore_faces (scope, scope_id, player_id, year, picked_by) "
    "VALUES (?1, ?2, ?3, ?4, NULL)";
constexpr const char* kInsertPickSql =
    "INSERT INTO rushmore_faces (scope, scope_id, player_id, year, picked_by) "
    "VALUES (?1, ?2, ?3, ?4, ?5)";
// The last condition matters to the result of clear_pick: SQLite counts a matched row as changed
// even when its value stays the same, so without it an automatic face would report true.
constexpr const char* kClearPickSql =
    "UPDATE rushmore_faces SET picked_by = NULL WHERE scope = ?1 AND scope_id = ?2 AND "
    "player_id = ?3 AND picked_by IS NOT NULL";
constexpr const char* kInsertEventSql =
    "INSERT INTO rushmore_events (year, scope, scope_id, player_id, replaced_id, picked_by) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)";

std::string_view text_of(const Scope& scope) { return engine::history::scope_text(scope.kind); }

}  // namespace

MountainFaces load_rushmore_faces(db::Connection& connection) {
  MountainFaces faces;
  auto rows = connection.cached(kFacesSql);
  while (rows->step()) {
    const auto scope =
        engine::history::read_stored_scope(db::strict_text(*rows, 0), db::strict_int(*rows, 1));
    // One unreadable scope loses its own row, not the whole load.
    if (!scope) continue;
    faces[*scope].push_back({db::strict_int(*rows, 2), db::strict_optional_int(*rows, 3)});
  }
  return faces;
}

std::set<std::int64_t> load_replaced_faces(db::Connection& connection, const Scope& scope) {
  auto rows = connection.cached(kReplacedSql);
  rows->bind_all(text_of(scope), engine::history::scope_stored_id(scope));
  const std::vector<std::int64_t> ids = db::collect_i64_rows(*rows);
  return {ids.begin(), ids.end()};
}

// Either table is enough: a log without standing faces still counts as existing mountains.
bool mountains_exist(db::Connection& connection) { return connection.query_int(kExistSql) != 0; }

void delete_face(db::Transaction& transaction, const Scope& scope, std::int64_t player_id) {
  auto statement = transaction.connection().cached(kDeleteSql);
  statement->bind_all(text_of(scope), engine::history::scope_stored_id(scope), player_id);
  statement->run();
}

void insert_carved_face(db::Transaction& transaction, const Scope& scope, std::int64_t player_id,
                        std::int64_t year) {
  auto statement = transaction.connection().cached(kInsertFaceSql);
  statement->bind_all(text_of(scope), engine::history::scope_stored_id(scope), player_id, year);
  statement->run();
}

void insert_picked_face(db::Transaction& transaction, const Scope& scope, std::int64_t player_id,
                        std::int64_t year, std::int64_t coach_id) {
  auto statement = transaction.connection().cached(kInsertPickSql);
  statement->bind_all(text_of(scope), engine::history::scope_stored_id(scope), player_id, year,
                      coach_id);
  statement->run();
}

bool clear_pick(db::Transaction& transaction, const Scope& scope, std::int64_t player_id) {
  auto statement = transaction.connection().cached(kClearPickSql);
  statement->bind_all(text_of(scope), engine::history::scope_stored_id(scope), player_id);
  statement->run();
  // sqlite3_changes reports the latest completed write on this connection, so it has to be read
  // before any other statement writes.
  return sqlite3_changes(transaction.connection().handle()) > 0;
}

// An empty replaced_id records an arrival that displaced nobody, and an empty picked_by marks an
// automatic one; load_replaced_faces relies on both being stored as null.
void insert_rushmore_event(db::Transaction& transaction, std::int64_t year, const Scope& scope,
                           std::int64_t player_id, std::optional<std::int64_t> replaced_id,
                           std::optional<std::int64_t> picked_by) {
  auto statement = transaction.connection().cached(kInsertEventSql);
  statement->bind_all(year, text_of(scope), engine::history::scope_stored_id(scope), player_id,
                      replaced_id, picked_by);
  statement->run();
}

}  // namespace app::history
