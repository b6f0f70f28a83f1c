#pragma once
// The cache of projection odds (table standings_odds): per year and per count of regular-season
// games played league-wide, each program's three odds and the key of the team strengths they
// were projected from; -1 holds the opening line. Written only through store_cached_odds, which
// keeps the cache to one year and, beside the opening line, the two largest counts. Failures are
// AppError::db.
#include <cstdint>
#include <map>
#include <optional>

#include "app/db/connection.hpp"

namespace app::projection {

struct StandingsOdds {
  double conf_title = 0;
  double field = 0;
  double cws = 0;

  bool operator==(const StandingsOdds&) const = default;
};

using OddsMap = std::map<std::int64_t, StandingsOdds>;

inline constexpr std::int64_t kOpeningPlayed = -1;

// The cached odds of (year, played), only those projected from the strengths `strengths` when
// it is given; empty when none are cached.
OddsMap load_cached_odds(db::Connection& connection, std::int64_t year, std::int64_t played,
                         std::optional<std::int64_t> strengths);

// Stores the odds in one transaction of its own in place of those of (year, played): earlier
// years are dropped, then of this year's counts of 0 or more only the two largest stay (the
// opening rows are kept). Values kept for the connection stay kept (db::write_keeping_values).
void store_cached_odds(db::Connection& connection, std::int64_t year, std::int64_t played,
                       std::int64_t strengths, const OddsMap& odds);

// The same inside the caller's transaction.
void store_cached_odds(db::Transaction& transaction, std::int64_t year, std::int64_t played,
                       std::int64_t strengths, const OddsMap& odds);

}  // namespace app::projection
