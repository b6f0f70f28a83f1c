/*
 * Orders classes by points and works out where one program stands after a given signing wave. The
 * signings through that wave are summed per program, joined with the full list of schools and
 * sorted, and the program's position in the sorted rows is its rank. The sort is shared with other
 * class tables, so a change to it moves ranks there too.
 */
#include "app/recruiting/class_standing.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/achievements/rank_classes.hpp"
#include "app/recruiting/signings_store.hpp"
#include "app/world/programs_store.hpp"
#include "engine/numeric.hpp"

namespace app::recruiting {

void sort_class_rows(std::vector<ClassRankRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const ClassRankRow& a, const ClassRankRow& b) {
    // The arguments are swapped to put high points first: for a = 300 and b = 200 it compares 200
    // with 300, gets less, and so places a ahead.
    if (auto by_points = engine::total_order(b.points, a.points); by_points != 0)
      return by_points < 0;
    return a.school < b.school;
  });
}

ClassStanding class_ranks_after_wave(db::Connection& connection, std::int64_t year,
                                     std::optional<std::int64_t> program_id, std::int64_t wave) {
  if (!program_id) return {};
  std::map<std::int64_t, double> totals;
  for (const auto& [signer, national_rank] : load_ranked_signings(connection, year, wave)) {
    // A program's first signing starts from 0.0. Signees ranked 1 and 2 nationally bring 100 +
    // 99.7 = 199.7, shown as 200.
    totals[signer] += achievements::class_points(national_rank);
  }
  std::vector<ClassRankRow> rows;
  for (auto& [id, school] : world::load_program_schools(connection)) {
    auto found = totals.find(id);
    // Programs without a signing enter with 0.0, so they take up places and the rank counts all
    // schools, not just those with a class.
    rows.push_back({std::move(school), found == totals.end() ? 0.0 : found->second, id});
  }
  sort_class_rows(rows);
  auto mine = std::find_if(rows.begin(), rows.end(),
                           [&](const ClassRankRow& row) { return row.program_id == *program_id; });
  ClassStanding standing;
  // A program missing from the list of schools keeps rank 0; otherwise the first row has offset 0
  // and rank 1.
  if (mine != rows.end()) standing.rank = static_cast<std::uint64_t>(mine - rows.begin()) + 1;
  auto total = totals.find(*program_id);
  if (total != totals.end()) standing.points = engine::round_i32(total->second);
  return standing;
}

Json write_rank_points(const ClassStanding& standing) {
  Json json = Json::object();
  json["rank"] = standing.rank;
  json["points"] = standing.points;
  return json;
}

void write_rank_points_field(Json& object, const char* key, const ClassStanding& standing) {
  object[key] = write_rank_points(standing);
}

}  // namespace app::recruiting
