/*
 * Queries the figures of the evaluation view and copies the rows into plain structs. Columns are
 * read by number, so a SELECT list and the code under it must change together. Missing data ends
 * in one of three ways: an empty optional, a default such as 0 wins, or an AppError when the
 * evaluated season itself is absent. The order of the lists is settled in SQL, and the view passes
 * it on as it stands.
 */
#include "app/career/evaluation_store.hpp"

#include <cmath>
#include <map>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/roster/program_cards_store.hpp"

namespace app::career {
namespace {

using engine::career::Departure;

std::optional<std::int64_t> optional_int(const db::Statement& row, int column) {
  if (row.is_null(column)) return std::nullopt;
  return db::strict_int(row, column);
}

}  // namespace

std::optional<EvaluationRecord> find_evaluation(db::Connection& connection, std::int64_t coach_id,
                                                std::int64_t year) {
  auto statement = connection.cached(
      "SELECT program_id, expectation, score, recruiting, class_rank, expected_class_rank, grade, "
      "security, seasons, outcome, points FROM evaluations WHERE coach_id = ?1 AND year = ?2");
  statement->bind_all(coach_id, year);
  if (!statement->step()) return std::nullopt;
  const db::Statement& row = *statement;
  // Any outcome text other than fired, so both kept and retired, gives fired = false.
  EvaluationRecord record{
      .program_id = db::strict_int(row, 0),
      .expectation = db::strict_real(row, 1),
      .score = db::strict_real(row, 2),
      .recruiting = std::nullopt,
      .class_rank = optional_int(row, 4),
      .expected_class_rank = optional_int(row, 5),
      .grade = db::strict_real(row, 6),
      .security = db::strict_int(row, 7),
      .seasons = db::strict_int(row, 8),
      .fired = db::strict_text(row, 9) == "fired",
      .points = db::strict_int(row, 10),
  };
  if (!row.is_null(3)) {
    const double recruiting = db::strict_real(row, 3);
    // An infinite value is dropped like a NULL one, since JSON has no number for it.
    if (std::isfinite(recruiting)) record.recruiting = recruiting;
  }
  return record;
}

EvaluatedSeason load_evaluated_season(db::Connection& connection, std::int64_t program_id,
                                      std::int64_t year) {
  auto statement = connection.cached(
      "SELECT p.school, s.w, s.l, s.rpi_rank, s.finish FROM seasons s "
      "JOIN programs p ON p.id = s.program_id WHERE s.program_id = ?1 AND s.year = ?2");
  statement->bind_all(program_id, year);
  // Unlike in find_evaluation, absence is an error here: evaluate_coaches grades a coach just when
  // his program has a season row, so an evaluation implies one.
  if (!statement->step()) throw AppError::no_rows();
  const db::Statement& row = *statement;
  return {db::strict_text(row, 0), db::strict_int(row, 1), db::strict_int(row, 2),
          optional_int(row, 3), engine::history::read_stored_finish(db::strict_text(row, 4))};
}

RecentGrades load_recent_grades(db::Connection& connection, std::int64_t coach_id,
                                std::int64_t program_id, std::int64_t year) {
  // The limit of four is this year's grade plus up to three earlier ones, the number
  // earlier_grades hands to the evaluation.
  auto statement = connection.cached(
      "SELECT grade, security FROM evaluations WHERE coach_id = ?1 AND program_id = ?2 "
      "AND year <= ?3 ORDER BY year DESC LIMIT 4");
  statement->bind_all(coach_id, program_id, year);
  RecentGrades recent;
  while (statement->step()) {
    recent.grades.push_back(db::strict_real(*statement, 0));
    // Rows arrive newest first, so the second is the evaluation before this year's. Securities 62,
    // 55 and 48 give 55: the third row no longer matches the size test, and a single row leaves
    // the default 50.
    if (recent.grades.size() == 2) recent.security_before = db::strict_int(*statement, 1);
  }
  return recent;
}

std::vector<OfferEntry> load_job_offers(db::Connection& connection, std::int64_t year) {
  std::map<std::int64_t, std::int32_t> team_ovr;
  for (const roster::ProgramCard& card : roster::load_program_cards(connection))
    team_ovr[card.id] = card.team_ovr;

  // LEFT JOIN keeps an offer whose program has no season or no departure this year; it then shows
  // 0-0, no finish and a fired coach. Two departures at one program in a year would list its offer
  // twice.
  auto statement = connection.cached(
      "SELECT p.id, p.school, p.nickname, k.abbrev, p.prestige, COALESCE(s.w, 0), "
      "COALESCE(s.l, 0), COALESCE(s.finish, 'none'), COALESCE(e.outcome, 'fired'), o.status "
      "FROM job_offers o JOIN programs p ON p.id = o.program_id "
      "JOIN conferences k ON k.id = p.conference_id "
      "LEFT JOIN seasons s ON s.program_id = p.id AND s.year = o.year "
      "LEFT JOIN evaluations e ON e.program_id = p.id AND e.year = o.year AND e.outcome != 'kept' "
      "WHERE o.year = ?1 ORDER BY p.prestige DESC, p.id");
  statement->bind(1, year);
  std::vector<OfferEntry> offers;
  while (statement->step()) {
    const db::Statement& row = *statement;
    const std::int64_t id = db::strict_int(row, 0);
    // A program without a card shows a rating of 0.
    const auto ovr = team_ovr.find(id);
    offers.push_back({
        .program_id = id,
        .school = db::strict_text(row, 1),
        .nickname = db::strict_text(row, 2),
        .conference = db::strict_text(row, 3),
        .prestige = db::strict_int(row, 4),
        .team_ovr = ovr == team_ovr.end() ? 0 : ovr->second,
        .w = db::strict_int(row, 5),
        .l = db::strict_int(row, 6),
        .finish = engine::history::read_stored_finish(db::strict_text(row, 7)),
        .opened = db::strict_text(row, 8) == "retired" ? Departure::Retired : Departure::Fired,
        .status = db::strict_text(row, 9),
    });
  }
  return offers;
}

std::vector<CarouselEntry> load_carousel(db::Connection& connection, std::int64_t year,
                                         std::int64_t coach_id, std::int64_t user_program) {
  // SQLite compares text byte by byte, a prefix first: the order the view asks for.
  auto statement = connection.cached(
      "SELECT p.id, p.school, p.prestige, k.first_name || ' ' || k.last_name, e.seasons, "
      "e.outcome, e.coach_id = ?2, e.coach_id FROM evaluations e "
      "JOIN programs p ON p.id = e.program_id JOIN coaches k ON k.id = e.coach_id "
      "WHERE e.year = ?1 AND (e.outcome != 'kept' OR (e.coach_id = ?2 AND e.program_id != ?3)) "
      "ORDER BY p.prestige DESC, p.school");
  // The second half of the WHERE clause adds the player's coach when he was kept but has since
  // moved. Evaluated at 12 and now at 40, he appears under 12; still at 12, he does not.
  statement->bind_all(year, coach_id, user_program);
  std::vector<CarouselEntry> entries;
  while (statement->step()) {
    const db::Statement& row = *statement;
    const std::string outcome = db::strict_text(row, 5);
    const bool yours = db::strict_int(row, 6) != 0;
    Departure departure = outcome == "retired" ? Departure::Retired : Departure::Fired;
    // Must follow the line above, which reads kept as Fired. A player's coach who was fired and
    // then took an offer stays Fired.
    if (yours && outcome == "kept") departure = Departure::Left;
    // Filled by position: coach_id is the fourth field but comes from column 7.
    entries.push_back({db::strict_int(row, 0), db::strict_text(row, 1), db::strict_int(row, 2),
                       db::strict_int(row, 7), db::strict_text(row, 3), db::strict_int(row, 4),
                       departure, yours});
  }
  return entries;
}

}  // namespace app::career
