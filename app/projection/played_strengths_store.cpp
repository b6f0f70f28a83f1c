/*
 * Keeps team strengths as sets that hold from a day until the next set, so days played with
 * unchanged teams share one. Each row carries its set's key, which lets a store compare the new
 * strengths with the latest set without reading back the units.
 */
#include "app/projection/played_strengths_store.hpp"

#include "app/db/rows.hpp"
#include "app/projection/strengths_key.hpp"
#include "app/projection/strengths_rows.hpp"

namespace app::projection {
namespace {

// A set's rows share one key, so one row of the latest day is enough. A year without sets gives
// none, which equals no key, so its first set is always written.
std::optional<std::int64_t> latest_key(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT strengths FROM played_strengths WHERE year = ?1 ORDER BY day DESC LIMIT 1");
  statement->bind(1, year);
  if (!statement->step()) return std::nullopt;
  return db::strict_int(*statement, 0);
}

}  // namespace

// The day itself is excluded: with sets from days 3 and 10, asking for day 10 gives the set of day
// 3, and day 11 that of day 10.
std::optional<StrengthsMap> load_played_strengths(db::Connection& connection, std::int64_t year,
                                                  std::int64_t day) {
  auto statement = connection.cached(
      "SELECT program_id, lineup, defense, rotation, bullpen FROM played_strengths "
      "WHERE year = ?1 AND day = "
      "(SELECT MAX(day) FROM played_strengths WHERE year = ?1 AND day < ?2)");
  statement->bind_all(year, day);
  return read_strengths_rows(*statement);
}

void keep_played_strengths(db::Transaction& transaction, std::int64_t year, std::int64_t day,
                           const StrengthsMap& strengths) {
  db::Connection& connection = transaction.connection();
  const std::int64_t key = strengths_key(strengths);
  if (latest_key(connection, year) == key) return;
  auto earlier = connection.cached("DELETE FROM played_strengths WHERE year < ?1");
  earlier->bind(1, year);
  earlier->run();
  // Without this, a program missing from the new set would keep its old row and the day would mix
  // two sets.
  auto same_day = connection.cached("DELETE FROM played_strengths WHERE year = ?1 AND day = ?2");
  same_day->bind_all(year, day);
  same_day->run();
  auto insert = connection.cached(
      "INSERT INTO played_strengths "
      "(year, day, program_id, lineup, defense, rotation, bullpen, strengths) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  for (const auto& [program, units] : strengths) {
    insert->reset();
    insert->bind_all(year, day, program, units.lineup, units.defense, units.rotation, units.bullpen,
                     key);
    insert->run();
  }
}

}  // namespace app::projection
