/*
 * Reads and writes the stored signings. Loading groups one year's rows in memory by wave and
 * program. Writing turns the whole batch into one JSON text that both statements unpack, so the
 * commitments rows and the roster changes cover the same recruits.
 */
#include "app/recruiting/commitment_store.hpp"

#include <algorithm>
#include <string>

#include "app/db/rows.hpp"
#include "app/json.hpp"

namespace app::recruiting {

std::map<std::int64_t, engine::recruiting::SigningLists> load_signing_lists(
    db::Connection& connection, std::int64_t year) {
  auto rows = connection.cached(
      "SELECT wave, program_id, recruit_id FROM commitments WHERE year = ?1 ORDER BY recruit_id");
  rows->bind(1, year);
  std::map<std::int64_t, engine::recruiting::SigningLists> waves;
  while (auto row = db::next_int_triple(*rows)) {
    const auto& [wave, program_id, recruit_id] = *row;
    // Rows arrive in recruit id order, so appending leaves each list ascending without a sort. A
    // wave without signings gets no key in the map.
    waves[wave][program_id].push_back(recruit_id);
  }
  return waves;
}

void write_commitments(db::Transaction& transaction,
                       const std::vector<engine::recruiting::Commitment>& commitments,
                       std::int64_t year) {
  if (commitments.empty()) return;
  // In recruit id order, the rows and index entries are reached one after the other.
  std::vector<engine::recruiting::Commitment> by_recruit = commitments;
  std::sort(by_recruit.begin(), by_recruit.end(),
            [](const auto& a, const auto& b) { return a.recruit_id < b.recruit_id; });
  Json rows = Json::array();
  // Recruit 812 signed by program 14 in wave 2 becomes [812,14,2]. The SQL below reads these
  // values by position, so their order and the $[n] paths must change together.
  for (const engine::recruiting::Commitment& commitment : by_recruit)
    rows.push_back({commitment.recruit_id, commitment.program_id, commitment.wave});
  const std::string text = rows.dump();
  db::Connection& connection = transaction.connection();
  auto insert = connection.cached(
      "INSERT INTO commitments (recruit_id, program_id, year, wave) "
      "SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]'), ?2, json_extract(value, "
      "'$[2]') FROM json_each(?1)");
  insert->bind_all(text, year);
  insert->run();
  auto roster = connection.cached(
      "UPDATE players SET program_id = s.program_id, status = 'rostered' "
      "FROM (SELECT json_extract(value, '$[0]') AS recruit_id, json_extract(value, '$[1]') AS "
      "program_id FROM json_each(?1)) AS s "
      "WHERE players.id = s.recruit_id");
  // The same text as the insert; this statement leaves the wave at $[2] unread.
  roster->bind(1, text);
  roster->run();
}

}  // namespace app::recruiting
