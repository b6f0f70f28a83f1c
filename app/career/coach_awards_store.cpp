#include "app/career/coach_awards_store.hpp"

#include "app/db/rows.hpp"

namespace app::career {

std::vector<engine::career::AwardCandidate> load_award_candidates(db::Connection& connection,
                                                                  std::int64_t year) {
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
  auto clear = connection.cached("DELETE FROM coach_awards WHERE year = ?1");
  clear->bind(1, year).run();
  auto insert = connection.cached(
      "INSERT INTO coach_awards (year, conference_id, rank, coach_id, program_id) "
      "VALUES (?1, ?2, ?3, ?4, ?5)");
  for (const engine::career::CoachAwardRow& row : rows) {
    insert->reset();
    insert->bind_all(year, row.conference_id, row.rank, row.coach_id, row.program_id).run();
  }
}

}  // namespace app::career
