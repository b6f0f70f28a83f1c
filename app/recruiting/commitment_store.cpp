#include "app/recruiting/commitment_store.hpp"

#include "app/db/rows.hpp"

namespace app::recruiting {

std::map<std::int64_t, engine::recruiting::SigningLists> load_signing_lists(
    db::Connection& connection, std::int64_t year) {
  auto rows = connection.cached(
      "SELECT wave, program_id, recruit_id FROM commitments WHERE year = ?1 ORDER BY recruit_id");
  rows->bind(1, year);
  std::map<std::int64_t, engine::recruiting::SigningLists> waves;
  while (auto row = db::next_int_triple(*rows)) {
    const auto& [wave, program_id, recruit_id] = *row;
    waves[wave][program_id].push_back(recruit_id);
  }
  return waves;
}

void write_commitment(db::Transaction& transaction,
                      const engine::recruiting::Commitment& commitment, std::int64_t year) {
  db::Connection& connection = transaction.connection();
  auto insert = connection.cached(
      "INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (?1, ?2, ?3, ?4)");
  insert->bind_all(commitment.recruit_id, commitment.program_id, year,
                   static_cast<std::int64_t>(commitment.wave));
  insert->run();
  auto roster =
      connection.cached("UPDATE players SET program_id = ?1, status = 'rostered' WHERE id = ?2");
  roster->bind_all(commitment.program_id, commitment.recruit_id);
  roster->run();
}

}  // namespace app::recruiting
