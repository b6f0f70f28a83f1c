/*
 * Supplies the yearly award choice with candidates from stored evaluations, and keeps and reads
 * back its result in coach_awards. The chosen rows come in through a writer that replaces a whole
 * year, and two readers then serve them, one by coach and one by year and conference. A null
 * conference_id marks a national award throughout, which is why joins, filters and sort keys treat
 * it separately. Column positions follow the SELECT lists, so both must change together.
 */
#include "app/career/coach_awards_store.hpp"

#include "app/db/rows.hpp"

namespace app::career {

std::vector<engine::career::AwardCandidate> load_award_candidates(db::Connection& connection,
                                                                  std::int64_t year) {
  // The margin is worked out in the query: a score of 0.75 against an expectation of 0.5 gives
  // 0.25. A season without a win or a loss is left out. The conference comes from the program's
  // row, so a rerun for a past year groups programs by their conference at the time of the rerun.
  auto statement = connection.cached(
      "SELECT e.coach_id, e.program_id, p.conference_id, e.score - e.expectation, e.score "
      "FROM evaluations e JOIN seasons s ON s.program_id = e.program_id AND s.year = e.year "
      "JOIN programs p ON p.id = e.program_id WHERE e.year = ?1 AND s.w + s.l > 0");
  statement->bind(1, year);
  std::vector<engine::career::AwardCandidate> candidates;
  while (statement->step())
    candidates.push_back({db::strict_int(*statement, 0), db::strict_int(*statement, 1),
                          db::strict_int(*statement, 2), db::strict_real(*statement, 3),
                          db::strict_real(*statement, 4)});
  return candidates;
}

void replace_coach_awards(db::Transaction& transaction, std::int64_t year,
                          std::span<const engine::career::CoachAwardRow> rows) {
  db::Connection& connection = transaction.connection();
  // Clearing first lets the step run again for the same year without leaving old rows behind. With
  // empty `rows` the year ends up with no awards.
  auto clear = connection.cached("DELETE FROM coach_awards WHERE year = ?1");
  clear->bind(1, year).run();
  auto insert = connection.cached(
      "INSERT INTO coach_awards (year, conference_id, rank, coach_id, program_id) "
      "VALUES (?1, ?2, ?3, ?4, ?5)");
  for (const engine::career::CoachAwardRow& row : rows) {
    // One prepared statement serves all rows, and it must be reset after a run before new values
    // can be bound.
    insert->reset();
    insert->bind_all(year, row.conference_id, row.rank, row.coach_id, row.program_id).run();
  }
}

std::vector<CoachHonor> load_coach_honors(db::Connection& connection, std::int64_t coach_id) {
  // The left join keeps national wins, whose null conference matches no row; an inner join would
  // drop them. IS NOT NULL sorts as 0 for national and 1 for conference awards, which puts the
  // national one first within a year.
  auto statement = connection.cached(
      "SELECT a.year, a.program_id, p.school, k.abbrev FROM coach_awards a "
      "JOIN programs p ON p.id = a.program_id LEFT JOIN conferences k ON k.id = a.conference_id "
      "WHERE a.coach_id = ?1 AND a.rank = 1 "
      "ORDER BY a.year DESC, a.conference_id IS NOT NULL, a.conference_id");
  statement->bind(1, coach_id);
  std::vector<CoachHonor> honors;
  while (statement->step()) {
    const db::Statement& row = *statement;
    honors.push_back({db::strict_int(row, 0), db::strict_int(row, 1), db::strict_text(row, 2),
                      row.is_null(3) ? std::nullopt : std::optional(db::strict_text(row, 3))});
  }
  return honors;
}

std::vector<CeremonyCoach> load_ceremony_coaches(db::Connection& connection, std::int64_t year,
                                                 std::int64_t conference_id) {
  // National rows need their own IS NULL test, since an equality never matches null. The seasons
  // join drops an award whose program has no season row that year, while the left join keeps
  // programs missing from the preseason poll.
  auto query = connection.cached(
      "SELECT ca.conference_id, ca.rank, ca.coach_id, co.first_name || ' ' || co.last_name, "
      "ca.program_id, g.school, g.nickname, g.primary_color, g.secondary_color, s.w, s.l, "
      "s.rpi_rank, s.finish, pr.rank FROM coach_awards ca JOIN coaches co ON co.id = ca.coach_id "
      "JOIN programs g ON g.id = ca.program_id "
      "JOIN seasons s ON s.program_id = ca.program_id AND s.year = ca.year "
      "LEFT JOIN preseason_rankings pr ON pr.program_id = ca.program_id AND pr.year = ca.year "
      "WHERE ca.year = ?1 AND (ca.conference_id IS NULL OR ca.conference_id = ?2) "
      "ORDER BY ca.conference_id IS NOT NULL, ca.rank");
  query->bind_all(year, conference_id);
  std::vector<CeremonyCoach> coaches;
  while (query->step()) {
    // A fresh struct for each row, so no optional value carries over from the previous coach and
    // the finished one can be moved into the list.
    CeremonyCoach coach;
    coach.conference_id = query->column_optional_int(0);
    coach.rank = db::strict_int(*query, 1);
    coach.coach_id = db::strict_int(*query, 2);
    coach.name = db::strict_text(*query, 3);
    coach.program_id = db::strict_int(*query, 4);
    coach.school = db::strict_text(*query, 5);
    coach.nickname = db::strict_text(*query, 6);
    coach.primary_color = db::strict_text(*query, 7);
    coach.secondary_color = db::strict_text(*query, 8);
    coach.w = db::strict_int(*query, 9);
    coach.l = db::strict_int(*query, 10);
    coach.rpi_rank = query->column_optional_int(11);
    coach.finish = db::strict_text(*query, 12);
    coach.poll_rank = query->column_optional_int(13);
    coaches.push_back(std::move(coach));
  }
  return coaches;
}

}  // namespace app::career
