/*
 * Supplies the yearly evaluation with its inputs and stores its results, which later queries read
 * back as history. The order of calls matters: earlier_grades looks strictly before the year,
 * while recent_scores and latest_security take the newest rows there are, so they include this
 * year's result once insert_evaluation has run. Some lookups hold to one program and others follow
 * the coach across programs.
 */
#include "app/career/evaluations_store.hpp"

#include "app/db/rows.hpp"
#include "engine/career/carousel.hpp"

namespace app::career {

// The join drops a head coach without a program. Ordering by id fixes the order in which
// evaluate_coaches writes its rows.
std::vector<HeadCoach> load_head_coaches(db::Connection& connection) {
  auto statement = connection.cached(
      "SELECT c.id, c.program_id, c.hired_year, c.hire_prestige, c.debut, c.original, p.prestige "
      "FROM coaches c JOIN programs p ON p.id = c.program_id WHERE c.role = 'head' ORDER BY c.id");
  std::vector<HeadCoach> coaches;
  while (statement->step()) {
    const auto optional_int = [&](int column) -> std::optional<std::int64_t> {
      if (statement->is_null(column)) return std::nullopt;
      return db::strict_int(*statement, column);
    };
    coaches.push_back({db::strict_int(*statement, 0), db::strict_int(*statement, 1),
                       optional_int(2), optional_int(3), optional_int(4),
                       db::strict_int(*statement, 5) != 0, db::strict_int(*statement, 6)});
  }
  return coaches;
}

std::map<std::int64_t, SeasonForEvaluation> load_evaluation_seasons(db::Connection& connection,
                                                                    std::int64_t year) {
  auto statement = connection.cached(
      "SELECT program_id, prestige_before, rpi_rank, finish FROM seasons WHERE year = ?1");
  statement->bind(1, year);
  std::map<std::int64_t, SeasonForEvaluation> seasons;
  while (statement->step()) {
    // operator[] creates the entry with an empty rpi_rank, so a NULL column needs no branch of its
    // own.
    SeasonForEvaluation& season = seasons[db::strict_int(*statement, 0)];
    season.prestige_before = db::strict_int(*statement, 1);
    if (!statement->is_null(2)) season.rpi_rank = db::strict_int(*statement, 2);
    season.finish = db::strict_text(*statement, 3);
  }
  return seasons;
}

std::map<std::int64_t, std::int64_t> expected_class_ranks(db::Connection& connection,
                                                          std::int64_t year) {
  auto statement = connection.cached(
      "SELECT program_id FROM seasons WHERE year = ?1 ORDER BY prestige_before DESC, program_id");
  statement->bind(1, year);
  std::map<std::int64_t, std::int64_t> ranks;
  // size() is read before emplace inserts, so ranks start at 1 and have no gaps or ties. Programs
  // 3 and 7 with prestige 80 and program 9 with 60 get 1, 2 and 3.
  for (const std::int64_t program : db::collect_i64_rows(*statement))
    ranks.emplace(program, static_cast<std::int64_t>(ranks.size()) + 1);
  return ranks;
}

std::int64_t count_programs(db::Connection& connection) {
  return connection.query_int("SELECT COUNT(*) FROM programs");
}

// Filtering by program makes a coach start afresh after a move; grades from his former post do not
// count.
std::vector<double> earlier_grades(db::Connection& connection, std::int64_t coach_id,
                                   std::int64_t program_id, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT grade FROM evaluations WHERE coach_id = ?1 AND program_id = ?2 AND year < ?3 "
      "ORDER BY year DESC LIMIT 3");
  statement->bind_all(coach_id, program_id, year);
  std::vector<double> grades;
  while (statement->step()) grades.push_back(db::strict_real(*statement, 0));
  return grades;
}

std::int64_t recent_titles(db::Connection& connection, std::int64_t program_id, std::int64_t year,
                           std::int64_t hired_year) {
  auto statement = connection.cached(
      "SELECT COUNT(*) FROM seasons WHERE program_id = ?1 AND finish = 'champion' AND year > ?2 "
      "AND year >= ?3");
  // The lower bound is exclusive: for 2030 it is 2025, so 2026 to 2030 count, this season
  // included. A coach hired in 2028 gets 2028 to 2030, leaving out his predecessors' titles.
  statement->bind_all(program_id, year - 5, hired_year);
  // COUNT(*) yields a row even when nothing matches, so the result of step needs no check.
  statement->step();
  return db::strict_int(*statement, 0);
}

void insert_evaluation(db::Transaction& transaction, const EvaluationRow& row) {
  auto statement = transaction.connection().cached(
      "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, recruiting, "
      "class_rank, expected_class_rank, grade, security, seasons, outcome, points) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
  const engine::career::EvaluationResult& result = row.result;
  std::optional<double> recruiting;
  std::optional<std::int64_t> class_rank, expected_class_rank;
  // The three recruiting columns are filled together or all left NULL.
  if (result.recruiting) {
    recruiting = result.recruiting->value;
    class_rank = result.recruiting->class_rank;
    expected_class_rank = result.recruiting->expected_class_rank;
  }
  statement
      ->bind_all(row.coach_id, row.year, row.program_id, result.expectation, result.score,
                 recruiting, class_rank, expected_class_rank, result.grade,
                 std::int64_t{result.security}, result.seasons,
                 engine::career::outcome_text(row.outcome), result.points)
      .run();
}

// Rewrites the outcome alone; grade, security and points stay as evaluated. The row must exist
// already, so the call belongs after insert_evaluation: without a match the UPDATE changes
// nothing.
void withdraw_firing(db::Transaction& transaction, std::int64_t year, std::int64_t program_id) {
  auto statement = transaction.connection().cached(
      "UPDATE evaluations SET outcome = 'kept' WHERE year = ?1 AND program_id = ?2");
  statement->bind_all(year, program_id).run();
}

// A coach who moved in Season Review is still found under his old program, which
// user_season_program relies on.
std::optional<std::int64_t> evaluated_program(db::Connection& connection, std::int64_t coach_id,
                                              std::int64_t year) {
  auto statement =
      connection.cached("SELECT program_id FROM evaluations WHERE coach_id = ?1 AND year = ?2");
  statement->bind_all(coach_id, year);
  if (!statement->step()) return std::nullopt;
  return db::strict_int(*statement, 0);
}

// Sets no upper bound on the year, and gives none at a new program until he has been evaluated
// there.
std::optional<std::int64_t> latest_security(db::Connection& connection, std::int64_t coach_id,
                                            std::int64_t program_id) {
  auto statement = connection.cached(
      "SELECT security FROM evaluations WHERE coach_id = ?1 AND program_id = ?2 "
      "ORDER BY year DESC LIMIT 1");
  statement->bind_all(coach_id, program_id);
  if (!statement->step()) return std::nullopt;
  return db::strict_int(*statement, 0);
}

// Takes scores from all his programs, so a move does not erase his reputation. The newest score
// comes first, and make_job_offers adds 5 to the result to set his reach.
double recent_scores(db::Connection& connection, std::int64_t coach_id) {
  auto statement = connection.cached(
      "SELECT score FROM evaluations WHERE coach_id = ?1 ORDER BY year DESC LIMIT 5");
  statement->bind(1, coach_id);
  std::vector<double> scores;
  while (statement->step()) scores.push_back(db::strict_real(*statement, 0));
  return engine::career::reputation(scores);
}

}  // namespace app::career
