#include "app/recruiting/pitches_store.hpp"

#include "app/db/rows.hpp"

namespace app::recruiting {

std::map<std::int64_t, std::vector<std::int64_t>> load_week_pitches(db::Connection& connection,
                                                                    std::int64_t year,
                                                                    std::int64_t week) {
  auto rows = connection.cached(
      "SELECT program_id, recruit_id FROM recruit_pitches WHERE year = ?1 AND week = ?2 "
      "ORDER BY program_id, recruit_id");
  rows->bind_all(year, week);
  std::map<std::int64_t, std::vector<std::int64_t>> pitched;
  while (auto row = db::next_id_pair_row(*rows)) pitched[row->first].push_back(row->second);
  return pitched;
}

void write_computer_pitches(db::Transaction& transaction, std::int64_t year, std::int64_t week,
                            std::span<const engine::recruiting::ComputerPitch> pitches) {
  auto insert = transaction.connection().cached(
      "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0)");
  for (const auto& pitch : pitches) {
    insert->reset();
    insert->bind_all(year, week, pitch.recruit_id, pitch.program_id, pitch.coach_id,
                     static_cast<std::int64_t>(pitch.gain));
    insert->run();
  }
}

}  // namespace app::recruiting
