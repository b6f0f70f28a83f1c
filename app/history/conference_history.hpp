#pragma once
// One conference year by year, newest first: its regular-season and tournament champions, its
// national tournament bids and the member that went deepest.
#include <cstdint>
#include <vector>

#include "app/history/history_seasons_store.hpp"
#include "app/json.hpp"

namespace app::history {

// The season pointers refer into the caller's season list.
struct ConferenceYear {
  std::int64_t year = 0;
  const HistorySeason* regular = nullptr;
  const HistorySeason* tournament = nullptr;
  std::uint32_t bids = 0;
  const HistorySeason* deepest = nullptr;
};

// `seasons` in load order (year, then program id): the first-row and tie rules read it.
std::vector<ConferenceYear> build_conference_history(
    const std::vector<HistorySeason>& seasons, const std::vector<ConferenceChampion>& champions,
    std::int64_t conference_id);

Json conference_year_json(const ConferenceYear& year);

}  // namespace app::history
