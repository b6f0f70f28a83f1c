/*
 * Stores a year's job offers and moves them from open to accepted or declined, each operation
 * being one cached SQL statement. An insert names no status and leaves it to the table's default.
 * The two functions that change the status touch only rows still open, so a settled offer keeps
 * its outcome when either runs again.
 */
#include "app/career/job_offers_store.hpp"

#include "app/db/rows.hpp"

namespace app::career {

std::vector<engine::career::Vacancy> programs_without_head_coach(db::Connection& connection) {
  auto statement = connection.cached(
      "SELECT p.id, p.prestige FROM programs p WHERE NOT EXISTS (SELECT 1 FROM coaches c WHERE "
      "c.program_id = p.id AND c.role = 'head') ORDER BY p.id");
  std::vector<engine::career::Vacancy> vacancies;
  while (const auto row = db::next_id_pair_row(*statement))
    vacancies.push_back({row->first, row->second});
  return vacancies;
}

void insert_offer(db::Transaction& transaction, std::int64_t year, std::int64_t program_id) {
  auto statement =
      transaction.connection().cached("INSERT INTO job_offers (year, program_id) VALUES (?1, ?2)");
  statement->bind_all(year, program_id).run();
}

void decline_open_offers(db::Transaction& transaction, std::int64_t year) {
  auto statement = transaction.connection().cached(
      "UPDATE job_offers SET status = 'declined' WHERE year = ?1 AND status = 'open'");
  statement->bind(1, year).run();
}

bool offer_is_open(db::Connection& connection, std::int64_t year, std::int64_t program_id) {
  auto statement = connection.cached(
      "SELECT EXISTS (SELECT 1 FROM job_offers WHERE year = ?1 AND program_id = ?2 AND status = "
      "'open')");
  statement->bind_all(year, program_id);
  // SELECT EXISTS yields exactly one row, 0 or 1, so the result of step needs no test.
  statement->step();
  return db::strict_int(*statement, 0) != 0;
}

void settle_offers(db::Transaction& transaction, std::int64_t year, std::int64_t program_id) {
  // With no open offer from program_id, the CASE declines every open offer of the year and none is
  // accepted.
  auto statement = transaction.connection().cached(
      "UPDATE job_offers SET status = CASE WHEN program_id = ?2 THEN 'accepted' ELSE 'declined' "
      "END WHERE year = ?1 AND status = 'open'");
  statement->bind_all(year, program_id).run();
}

}  // namespace app::career
