/*
 * Sorts one table's rows in place by the first source of order that applies. Rows without a win or
 * loss among them go by poll rank. After the regular season they go by stored places if each row
 * has one, else by the regular-season keys if given. In the remaining cases the rows' own records
 * decide through stands_above. The sorts are stable, so rows that compare equal stay in the order
 * they came in.
 */
#include "app/results/shown_order.hpp"

#include <algorithm>
#include <limits>

#include "engine/numeric.hpp"

namespace app::results {
namespace {

engine::season::TeamRecord record_of(const StandingsRow& row) {
  return {row.w, row.l, row.conf_w, row.conf_l};
}

// Conference share, overall share (only without promotion), RPI rank (unranked last), id.
bool stands_above(const StandingsRow& a, const StandingsRow& b, bool overall_key) {
  using engine::season::conference_percentage;
  using engine::season::winning_percentage;
  // The operands are swapped, b before a, so that the larger share sorts first: .750 for a against
  // .500 for b compares .500 with .750, and c < 0 returns true.
  if (auto c = engine::total_order(conference_percentage(record_of(b)),
                                   conference_percentage(record_of(a)));
      c != 0)
    return c < 0;
  if (overall_key) {
    if (auto c =
            engine::total_order(winning_percentage(record_of(b)), winning_percentage(record_of(a)));
        c != 0)
      return c < 0;
  }
  if (a.rpi_rank != b.rpi_rank) {
    // Here at most one rank is missing, as two missing ones compare equal and go on to the id.
    if (!a.rpi_rank || !b.rpi_rank) return a.rpi_rank.has_value();
    return *a.rpi_rank < *b.rpi_rank;
  }
  return a.program_id < b.program_id;
}

template <class Map>
auto rank_in(const Map& ranks, std::int64_t program) {
  const auto found = ranks.find(program);
  // A missing program gets the largest value of the rank type and so sorts last.
  return found == ranks.end() ? std::numeric_limits<typename Map::mapped_type>::max()
                              : found->second;
}

// By a rank of each row, smallest first; rows without one keep their id order after the rest.
template <class Map>
void sort_by_rank(std::vector<StandingsRow>& rows, const Map& ranks) {
  std::stable_sort(rows.begin(), rows.end(), [&](const StandingsRow& a, const StandingsRow& b) {
    return rank_in(ranks, a.program_id) < rank_in(ranks, b.program_id);
  });
}

bool has_played(const StandingsRow& row) { return row.w + row.l > 0; }

}  // namespace

void put_in_shown_order(std::vector<StandingsRow>& rows, const ShownOrderKeys& keys) {
  // An empty table also ends here, since none_of is true for no rows.
  if (std::none_of(rows.begin(), rows.end(), has_played)) return sort_by_rank(rows, keys.poll);
  if (keys.regular_season_over) {
    // A single row without a stored place rules out the stored places for the whole table.
    const bool stored = std::all_of(rows.begin(), rows.end(), [&](const StandingsRow& row) {
      return keys.stored_places.contains(row.program_id);
    });
    if (stored) return sort_by_rank(rows, keys.stored_places);
    if (keys.regular_season) {
      std::stable_sort(rows.begin(), rows.end(), [&](const StandingsRow& a, const StandingsRow& b) {
        return engine::season::compare_standing(*keys.regular_season, a.program_id, b.program_id);
      });
      return;
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [&](const StandingsRow& a, const StandingsRow& b) {
    return stands_above(a, b, keys.overall_key);
  });
}

}  // namespace app::results
