/*
 * Keeps class_ranks in step with what rank_classes would compute, using the single row of
 * class_ranks_state to tell how far the stored ranks reach and whether they are still current.
 * Writers fill in the ranks first and call mark_ranked last; readers check the state before they
 * trust a row and otherwise rank the year on the spot.
 */
#include "app/achievements/class_ranks_store.hpp"

#include <vector>

#include "app/achievements/rank_classes.hpp"
#include "app/db/rows.hpp"
#include "app/db/summary_state.hpp"
#include "app/save/game_row_store.hpp"

namespace app::achievements {
namespace {

using State = db::SummaryState;

// The ranks are current while `changes` still equals the value mark_ranked copied into ranked_at;
// once the two differ, no stored year counts.
State load_state(db::Connection& connection) {
  return db::load_summary_state(
      connection, "SELECT ranked_through, changes = ranked_at FROM class_ranks_state WHERE id = 1");
}

// With ranks current through 2030, 2025 and 2030 are covered but 2031 is not. Without a `through`
// nothing is.
bool stands_for(const State& state, std::int64_t year) {
  return state.current && state.through && year <= *state.through;
}

// A year whose signings have no national rank yields an empty map and so no rows; class_rank then
// finds none, the same answer as ranking it afresh.
void insert_year(db::Connection& connection, std::int64_t year) {
  auto insert =
      connection.cached("INSERT INTO class_ranks (year, program_id, rank) VALUES (?1, ?2, ?3)");
  for (const auto& [program_id, rank] : rank_classes(connection, year)) {
    insert->reset();
    insert->bind_all(year, program_id, std::int64_t{rank}).run();
  }
}

void mark_ranked(db::Connection& connection, std::int64_t through) {
  auto update = connection.cached(
      "UPDATE class_ranks_state SET ranked_through = ?1, ranked_at = changes WHERE id = 1");
  update->bind(1, through).run();
}

// Every year with a signing up to `through`, ranked afresh.
void rank_every_year(db::Connection& connection, std::int64_t through) {
  // Clears later years too, so no row is left beyond the `through` marked below.
  connection.exec("DELETE FROM class_ranks");
  auto years =
      connection.cached("SELECT DISTINCT year FROM commitments WHERE year <= ?1 ORDER BY year");
  years->bind(1, through);
  // The years are collected before the first insert, so that query is finished by the time
  // insert_year runs its own.
  for (const std::int64_t year : db::collect_i64_rows(*years)) insert_year(connection, year);
  mark_ranked(connection, through);
}

}  // namespace

void store_class_ranks(db::Transaction& transaction, std::int64_t year) {
  db::Connection& connection = transaction.connection();
  const State state = load_state(connection);
  // Ranking 2030 alone is enough only if the ranks are current through exactly 2029. An empty
  // `through` also compares unequal, so the first call ranks everything, as does repeating a year
  // already stored.
  if (!state.current || state.through != year - 1) {
    rank_every_year(connection, year);
    return;
  }
  auto clear = connection.cached("DELETE FROM class_ranks WHERE year = ?1");
  clear->bind(1, year).run();
  insert_year(connection, year);
  mark_ranked(connection, year);
}

bool class_ranks_stored(db::Connection& connection, std::int64_t year) {
  return stands_for(load_state(connection), year);
}

std::optional<int> class_rank(db::Connection& connection, std::int64_t program_id,
                              std::int64_t year) {
  // Here each call ranks the whole year to answer for one program, so a caller asking about many
  // programs should keep the map, as met_achievements does.
  if (!class_ranks_stored(connection, year)) {
    const auto ranks = rank_classes(connection, year);
    if (const auto found = ranks.find(program_id); found != ranks.end()) return found->second;
    return std::nullopt;
  }
  auto query =
      connection.cached("SELECT rank FROM class_ranks WHERE year = ?1 AND program_id = ?2");
  query->bind(1, year).bind(2, program_id);
  // The year is covered, so a missing row means it has no rank for this program, not that ranking
  // is still to be done.
  if (!query->step()) return std::nullopt;
  return static_cast<int>(db::strict_int(*query, 0));
}

void ensure_class_ranks(db::Connection& connection) {
  const std::int64_t closed = save::load_game_row(connection).year - 1;
  const State state = load_state(connection);
  // Tests for equality, so ranks reaching past the last closed year are rebuilt as well. With 2031
  // in play, `through` must be 2030.
  if (state.current && state.through == closed) return;
  db::Transaction transaction(connection);
  rank_every_year(connection, closed);
  transaction.commit();
}

}  // namespace app::achievements
