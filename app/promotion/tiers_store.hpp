#pragma once
// Reading the tier ladder of a save (conferences.tier: 1 the top rung, NULL outside the tier
// format). The ladder is written once when a tiered save is created and never changes.
// Failures are AppError::db.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace app::promotion {

// The tier conferences' ids, top tier first; empty in a save without tiers.
std::vector<std::int64_t> tier_order(db::Connection& connection);

// Conference id -> place on the ladder, 0 for the top tier; the number of entries is the number
// of tiers. Empty in a save without tiers.
std::map<std::int64_t, std::size_t> tier_ranks(db::Connection& connection);

struct TierConference {
  std::int64_t id = 0;
  std::string abbrev;
  std::string name;
  std::int64_t tier = 0;
};

// The tier conferences, top tier first; empty in a save without tiers.
std::vector<TierConference> load_tier_conferences(db::Connection& connection);

}  // namespace app::promotion
