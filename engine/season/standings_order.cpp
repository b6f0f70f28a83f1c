/*
 * Ranks programs by working out percentages from their records and comparing key by key, going on
 * to the next key only on an exact tie. The last key is value_before over the RPI map, which
 * itself ends in the lower id, so two different ids never tie.
 */
#include "engine/season/standings_order.hpp"

#include <algorithm>

#include "engine/numeric.hpp"

namespace engine::season {
namespace {

double share(std::uint32_t won, std::uint32_t lost) {
  // Each count becomes a double before the addition, so the sum cannot wrap around as 32-bit
  // integers would.
  const double games = static_cast<double>(won) + static_cast<double>(lost);
  return games == 0 ? 0.0 : static_cast<double>(won) / games;
}

TeamRecord record_of(const StandingKeys& keys, std::int64_t id) {
  auto found = keys.records.find(id);
  return found == keys.records.end() ? TeamRecord{} : found->second;
}

}  // namespace

double winning_percentage(const TeamRecord& record) { return share(record.w, record.l); }
double conference_percentage(const TeamRecord& record) {
  return share(record.conf_w, record.conf_l);
}

bool compare_standing(const StandingKeys& keys, std::int64_t a, std::int64_t b) {
  const TeamRecord ra = record_of(keys, a);
  const TeamRecord rb = record_of(keys, b);
  // The arguments are swapped, b first, so the higher percentage comes out ahead: 10-5 (0.667)
  // stands above 9-6 (0.600).
  if (auto by_conf = total_order(conference_percentage(rb), conference_percentage(ra));
      by_conf != 0)
    return by_conf < 0;
  if (keys.overall_key) {
    if (auto by_all = total_order(winning_percentage(rb), winning_percentage(ra)); by_all != 0)
      return by_all < 0;
  }
  return value_before(keys.rpi, a, b);
}

void sort_conference_standings(std::vector<std::int64_t>& ids, const StandingKeys& keys) {
  std::stable_sort(ids.begin(), ids.end(),
                   [&](std::int64_t a, std::int64_t b) { return compare_standing(keys, a, b); });
}

}  // namespace engine::season
