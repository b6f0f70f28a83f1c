#include "app/season/brackets_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"

namespace app::season {
namespace {

BracketFormat parse_bracket_format(const std::string& text) {
  if (text == "double_elim") return BracketFormat::DoubleElim;
  if (text == "series") return BracketFormat::Series;
  if (text == "single") return BracketFormat::Single;
  throw AppError::damaged("unknown bracket format '" + text + "'");
}

}  // namespace

std::vector<Bracket> load_brackets(db::Connection& connection, std::int64_t year) {
  auto cached = connection.cached(
      "SELECT id, stage, number, format, first_day, champion_id FROM brackets WHERE year = ?1 "
      "ORDER BY id");
  db::Statement& statement = *cached;
  statement.bind(1, year);
  std::vector<Bracket> brackets;
  while (statement.step()) {
    brackets.push_back(
        {db::strict_int(statement, 0), db::strict_text(statement, 1), db::strict_int(statement, 2),
         parse_bracket_format(db::strict_text(statement, 3)), db::strict_int(statement, 4),
         statement.is_null(5) ? std::nullopt : std::optional(db::strict_int(statement, 5))});
  }
  return brackets;
}

std::vector<std::int64_t> load_bracket_teams(db::Connection& connection, std::int64_t bracket_id) {
  auto cached =
      connection.cached("SELECT program_id FROM bracket_teams WHERE bracket_id = ?1 ORDER BY seed");
  db::Statement& statement = *cached;
  statement.bind(1, bracket_id);
  return db::collect_i64_rows(statement);
}

std::int64_t bracket_losses(db::Connection& connection, std::int64_t bracket_id,
                            std::int64_t program_id) {
  auto cached = connection.cached(
      "SELECT COUNT(*) FROM games WHERE bracket_id = ?1 AND home_runs IS NOT NULL"
      " AND ((home_id = ?2 AND home_runs < away_runs) OR (away_id = ?2 AND away_runs < "
      "home_runs))");
  db::Statement& statement = *cached;
  statement.bind_all(bracket_id, program_id);
  statement.step();
  return db::strict_int(statement, 0);
}

std::optional<std::int64_t> national_champion(db::Connection& connection, std::int64_t year) {
  auto cached =
      connection.cached("SELECT champion_id FROM brackets WHERE year = ?1 AND stage = 'final'");
  db::Statement& statement = *cached;
  statement.bind(1, year);
  if (!statement.step() || statement.is_null(0)) return std::nullopt;
  return db::strict_int(statement, 0);
}

}  // namespace app::season
