#include "engine/season/berth_states.hpp"

namespace engine::season {
namespace {

struct Shares {
  double floor = 0;    // loses every remaining game
  double ceiling = 0;  // wins them all
};

Shares shares(const RaceRecord& r) {
  const double total = static_cast<double>(r.wins) + static_cast<double>(r.losses) +
                       static_cast<double>(r.remaining);
  if (total == 0) return {};
  return {static_cast<double>(r.wins) / total,
          (static_cast<double>(r.wins) + static_cast<double>(r.remaining)) / total};
}

}  // namespace

std::vector<BerthState> berth_states(std::span<const RaceRecord> records, std::size_t k) {
  std::vector<Shares> all;
  all.reserve(records.size());
  for (const RaceRecord& r : records) all.push_back(shares(r));

  std::vector<BerthState> states;
  states.reserve(records.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    std::size_t can_reach = 0;   // others that can still finish level with or above i
    std::size_t sure_above = 0;  // others sure to finish above i
    for (std::size_t j = 0; j < all.size(); ++j) {
      if (j == i) continue;
      if (all[j].ceiling >= all[i].floor) ++can_reach;
      if (all[j].floor > all[i].ceiling) ++sure_above;
    }
    if (can_reach < k)
      states.push_back(BerthState::Clinched);
    else if (sure_above < k)
      states.push_back(BerthState::Alive);
    else
      states.push_back(BerthState::Out);
  }
  return states;
}

}  // namespace engine::season
