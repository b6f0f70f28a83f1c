#pragma once
// The conference summary of Season Review: every conference before and after the season just
// played, ranked by the mean prestige its payout follows.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/json.hpp"
#include "app/promotion/conference_summary_store.hpp"

namespace app::promotion {

struct ConferenceSummaryRow {
  std::int64_t conference_id = 0;
  engine::promotion::ConferenceName name;
  std::int64_t members_before = 0;
  std::int64_t members = 0;
  std::optional<double> prestige_before;
  std::optional<double> prestige;
  std::optional<std::uint32_t> rank_before;
  std::optional<std::uint32_t> rank;
  std::int64_t bids = 0;
  std::int64_t omaha = 0;
  engine::history::Finish best_finish = engine::history::Finish::None;
};

// One row per conference with season rows or members (others are left out), by rank (unranked
// last), then the rank before, then abbreviation.
std::vector<ConferenceSummaryRow> build_summary_rows(
    const std::map<std::int64_t, SeasonTally>& season,
    const std::map<std::int64_t, engine::promotion::PrestigeTally>& members,
    const std::map<std::int64_t, engine::promotion::ConferenceName>& names);

// The row as the command answers it, payouts computed from the means.
Json summary_row_json(const ConferenceSummaryRow& row);

}  // namespace app::promotion
